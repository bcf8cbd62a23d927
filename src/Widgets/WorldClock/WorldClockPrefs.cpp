/*
 * Parses the typed zone list anew on each request, so the setting's text stays the single source
 * for both the zones and their ids.
 */
#include "Widgets/WorldClock/WorldClockPrefs.h"

#include "Support/TextTrim.h"

WorldClockPrefs::WorldClockPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_worldClocks(this, &WorldClockPrefs::worldClocksChanged, defaults, QStringLiteral("worldClocks"),
                    QStringLiteral("America/New_York, Europe/London, Asia/Tokyo"))
{
}

QList<QTimeZone> WorldClockPrefs::worldClockZones() const
{
    QList<QTimeZone> zones;
    // "Asia/Tokyo, Nowhere,, Europe/London" yields Tokyo and London: unknown and empty pieces are
    // dropped and do not count towards the four. A zone typed twice is kept twice.
    for (const QString &piece : worldClocks().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QByteArray id = trimBlanks(piece).toUtf8();
        if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id))
            zones.append(QTimeZone(id));
        if (zones.size() == 4)
            break;
    }
    return zones;
}

QStringList WorldClockPrefs::worldClockZoneIds() const
{
    QStringList ids;
    for (const QTimeZone &zone : worldClockZones())
        ids.append(QString::fromUtf8(zone.id()));
    return ids;
}
