/*
 * Builds the tile's rows from the zones in WorldClockPrefs and publishes them when they differ
 * from the last ones. Construction, a change of the zones and each minute tick all lead to
 * refresh(), which reads the clock once so that the rows agree.
 */
#include "Widgets/WorldClock/WorldClockModel.h"

#include <QVariantMap>

#include <cstdlib>

#include "Support/DateFormats.h"
#include "Widgets/WorldClock/WorldClockPrefs.h"
#include "Widgets/WorldClock/WorldClocksModel.h"

// The system's zone and locale are read once, here, and kept for the model's life.
WorldClockModel::WorldClockModel(QObject *parent)
    : WorldClockModel(WorldClockPrefs::shared(), [] { return QDateTime::currentDateTimeUtc(); },
                      QTimeZone::systemTimeZone(), QLocale(), parent)
{
}

WorldClockModel::WorldClockModel(WorldClockPrefs &prefs, std::function<QDateTime()> now, QTimeZone local,
                                 QLocale locale, QObject *parent, ClockTicker *ticker)
    : QObject(parent)
    , m_prefs(prefs)
    , m_now(std::move(now))
    , m_local(std::move(local))
    , m_locale(std::move(locale))
{
    connect(&m_prefs, &WorldClockPrefs::worldClocksChanged, this, &WorldClockModel::refresh);
    ClockTicker *minutes = ticker ? ticker : &ClockTicker::shared();
    // The subscription and the connection below must use the same ticker.
    m_minutes = ClockSubscription(minutes, ClockTicker::Period::Minute);
    connect(minutes, &ClockTicker::minuteTick, this, &WorldClockModel::refresh);
    refresh();
}

QString WorldClockModel::offset(const QTimeZone &zone, const QDateTime &at, const QTimeZone &local)
{
    // Both offsets are taken at the same moment, so daylight saving counts on either side. New
    // York against Rome in January: -18000 - 3600 = -21600 seconds, hence "-6h".
    const int d = zone.offsetFromUtc(at) - local.offsetFromUtc(at);
    if (d == 0)
        return tr("Local");
    // The sign is set apart first; otherwise half an hour behind, with 0 whole hours, would lose
    // its minus.
    const int s = std::abs(d);
    const int hours = s / 3600;
    const int minutes = (s % 3600) / 60;
    const QString sign = d > 0 ? QStringLiteral("+") : QStringLiteral("-");
    if (minutes == 0)
        return sign + QString::number(hours) + QLatin1Char('h');
    // Minutes are padded to two digits: 20700 seconds give 5 hours and 45 minutes, "+5:45", and
    // five minutes would read "05".
    return sign + QString::number(hours) + QLatin1Char(':') + QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'));
}

void WorldClockModel::refresh()
{
    const QDateTime now = m_now();
    QVariantList clocks;
    for (const QTimeZone &zone : m_prefs.worldClockZones()) {
        const QString id = QString::fromUtf8(zone.id());
        clocks.append(QVariantMap{
            {QStringLiteral("zone"), id},
            {QStringLiteral("city"), WorldClocksModel::chipTitle(id)},
            {QStringLiteral("time"), DateFormats::shortTime(now.toTimeZone(zone), m_locale)},
            {QStringLiteral("offset"), offset(zone, now, m_local)},
        });
    }
    if (clocks == m_clocks)
        return;
    m_clocks = clocks;
    emit clocksChanged();
}
