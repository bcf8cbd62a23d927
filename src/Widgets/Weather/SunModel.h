#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Support/ClockTicker.h"

class WeatherService;

// Where the day or the night stands at the weather city, for the sun and moon tile: sunrise to
// sunset by day, sunset to sunrise by night with the moon's phase, recomputed every minute.
class SunModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "adaptive", "day" or "night".
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // False on a day without sunrise or sunset: the tile shows noTimesText alone.
    Q_PROPERTY(bool hasTimes READ hasTimes NOTIFY changed)
    Q_PROPERTY(QString noTimesText READ noTimesText CONSTANT)
    Q_PROPERTY(bool night READ night NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString startSymbol READ startSymbol NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QString endSymbol READ endSymbol NOTIFY changed)
    Q_PROPERTY(QString moonSymbol READ moonSymbol NOTIFY changed)
    Q_PROPERTY(QString litText READ litText NOTIFY changed)
    Q_PROPERTY(QString helpText READ helpText NOTIFY changed)

public:
    enum class Mode { adaptive, day, night };

    // What the tile draws at one moment.
    struct Layout
    {
        bool hasTimes = false;
        bool night = false;
        double progress = 0;
        QDateTime start;
        QDateTime end;
        QString startText;
        QString startSymbol;
        QString endText;
        QString endSymbol;
        QString moonSymbol;
        QString litText;
        QString helpText;
    };

    explicit SunModel(QObject *parent = nullptr);
    // Tests: another service and ticker.
    SunModel(WeatherService *service, ClockTicker *ticker, QObject *parent = nullptr);

    QString mode() const;
    void setMode(const QString &mode);
    bool hasSnapshot() const;
    QString status() const;
    bool hasTimes() const { return m_layout.hasTimes; }
    static QString noTimesText();
    bool night() const { return m_layout.night; }
    double progress() const { return m_layout.progress; }
    QString startText() const { return m_layout.startText; }
    QString startSymbol() const { return m_layout.startSymbol; }
    QString endText() const { return m_layout.endText; }
    QString endSymbol() const { return m_layout.endSymbol; }
    QString moonSymbol() const { return m_layout.moonSymbol; }
    QString litText() const { return m_layout.litText; }
    QString helpText() const { return m_layout.helpText; }

    // The tile at `now` for a place; times in the locale's short style in the place's zone.
    static Layout layout(Mode mode, const QDateTime &now, double latitude, double longitude,
                         const QTimeZone &zone, const QLocale &locale = QLocale());

    // Recomputes from this moment (what every minute tick does).
    void update(const QDateTime &now);

signals:
    void changed();

private:
    WeatherService &m_service;
    QPointer<ClockTicker> m_ticker;
    ClockSubscription m_subscription;
    Mode m_mode = Mode::adaptive;
    Layout m_layout;
};
