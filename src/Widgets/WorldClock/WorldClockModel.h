#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "Support/ClockTicker.h"

class WorldClockPrefs;

// The world-clock tile: up to four zones with their city, time and offset from local time,
// redrawn on the shared minute tick.
class WorldClockModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {zone, city, time, offset}
    Q_PROPERTY(QVariantList clocks READ clocks NOTIFY clocksChanged)

public:
    explicit WorldClockModel(QObject *parent = nullptr);
    // Tests: the clock, the local zone, the locale and the ticker (none: the shared one).
    WorldClockModel(WorldClockPrefs &prefs, std::function<QDateTime()> now, QTimeZone local, QLocale locale,
                    QObject *parent = nullptr, ClockTicker *ticker = nullptr);

    QVariantList clocks() const { return m_clocks; }
    bool isTicking() const { return m_minutes.isActive(); }

    // The zone's offset from `local` at that moment: "Local", "+3h", "-4:30", "+0:30".
    static QString offset(const QTimeZone &zone, const QDateTime &at, const QTimeZone &local);

    // Recomputes from now (what each tick does).
    void refresh();

signals:
    void clocksChanged();

private:
    WorldClockPrefs &m_prefs;
    std::function<QDateTime()> m_now;
    QTimeZone m_local;
    QLocale m_locale;
    QVariantList m_clocks;
    ClockSubscription m_minutes;
};
