#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Platform/SystemFiles.h"
#include "Support/ClockTicker.h"

// How full the start-up disk is, read again every minute on the shared tick.
class StorageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString freeText READ freeText NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    // The bar's widget tint (invalid: none) and the ring's colour from it.
    Q_PROPERTY(QColor widgetTint READ widgetTint WRITE setWidgetTint NOTIFY changed)
    Q_PROPERTY(QColor ringColor READ ringColor NOTIFY changed)

public:
    using Reader = std::function<std::optional<DiskUsage>()>;

    explicit StorageModel(QObject *parent = nullptr);
    StorageModel(Reader reader, ClockTicker *ticker, QObject *parent = nullptr);
    ~StorageModel() override;

    bool available() const { return m_usage.has_value(); }
    double usedFraction() const { return m_usage ? usedFraction(*m_usage) : 0; }
    QString percentText() const;
    QString freeText() const;
    QString totalText() const;

    // (total - available) / total, 0 for a total below 1.
    static double usedFraction(const DiskUsage &usage);
    QColor widgetTint() const { return m_widgetTint; }
    void setWidgetTint(const QColor &tint);
    QColor ringColor() const { return ringColor(m_usage.value_or(DiskUsage{}), m_widgetTint); }
    // Red above 90 % full; otherwise the tint, else orange. An invalid tint means none.
    static QColor ringColor(const DiskUsage &usage, const QColor &widgetTint);

    Q_INVOKABLE void openSettings() const;
    void read();

signals:
    void changed();

private:
    Reader m_reader;
    ClockSubscription m_subscription;
    std::optional<DiskUsage> m_usage;
    QColor m_widgetTint;
};
