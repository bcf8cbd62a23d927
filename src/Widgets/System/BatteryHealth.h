#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/ClockTicker.h"

class SystemFiles;
struct PowerSupply;

// The wear of the computer's own battery: what it holds when full against its design, and its
// charge cycles where the battery counts them.
struct BatteryHealth
{
    std::optional<qint64> cycles;
    std::optional<double> capacity; // 0...1

    // "Unknown" without a capacity, "Normal" from 0.8, "Service recommended" below.
    QString summary() const;

    static std::optional<BatteryHealth> from(const PowerSupply &battery);
    // None when the computer has no battery.
    static std::optional<BatteryHealth> read(SystemFiles &files);

    bool operator==(const BatteryHealth &) const = default;
};

// The battery-health tile's figures, read again every ten minutes.
class BatteryHealthModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY changed)
    Q_PROPERTY(double ringValue READ ringValue NOTIFY changed)
    Q_PROPERTY(QString ringText READ ringText NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(bool hasCycles READ hasCycles NOTIFY changed)
    Q_PROPERTY(QString cyclesText READ cyclesText NOTIFY changed)
    // The bar's widget tint (invalid: none) and the ring's colour from it.
    Q_PROPERTY(QColor widgetTint READ widgetTint WRITE setWidgetTint NOTIFY changed)
    Q_PROPERTY(QColor ringTint READ ringTint NOTIFY changed)

public:
    static constexpr int minutesBetweenReads = 10;

    explicit BatteryHealthModel(QObject *parent = nullptr);
    // Tests read from a recorded tree and drive the ticks themselves.
    BatteryHealthModel(const QString &root, ClockTicker *ticker, QObject *parent = nullptr);
    ~BatteryHealthModel() override;

    std::optional<BatteryHealth> health() const { return m_health; }
    bool hasBattery() const { return m_health.has_value(); }
    double ringValue() const;
    QString ringText() const;
    QString summary() const;
    bool hasCycles() const { return m_health && m_health->cycles; }
    QString cyclesText() const;

    QColor widgetTint() const { return m_widgetTint; }
    void setWidgetTint(const QColor &tint);
    QColor ringTint() const { return ringTint(m_health ? m_health->capacity : std::nullopt, m_widgetTint); }
    // Gray without a capacity, the widget tint (else green) from 0.8, orange from 0.6, red
    // below. An invalid tint means none.
    static QColor ringTint(std::optional<double> capacity, const QColor &widgetTint);

    // The desktop's power settings.
    Q_INVOKABLE void openSettings() const;

    void read();

signals:
    void changed();

private:
    QString m_root;
    ClockSubscription m_subscription;
    int m_minutes = 0;
    std::optional<BatteryHealth> m_health;
    QColor m_widgetTint;
};
