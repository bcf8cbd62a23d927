/*
 * Lists the chosen zones as chips and edits that list, keeping no copy of it: reads and writes go
 * through the shared WorldClockPrefs. add() and remove() write the joined ids back, and the
 * preference's signal then announces new chips. The model's own message, set when an addition is
 * refused, takes the place of the usual caption.
 */
#include "Widgets/WorldClock/WorldClocksModel.h"

#include <QTimeZone>

#include "Support/DateFormats.h"
#include "Widgets/WorldClock/WorldClockPrefs.h"

WorldClocksModel::WorldClocksModel(QObject *parent)
    : QObject(parent)
    , m_now([] { return QDateTime::currentDateTimeUtc(); })
    , m_minutes(&ClockTicker::shared(), ClockTicker::Period::Minute)
{
    connect(&WorldClockPrefs::shared(), &WorldClockPrefs::worldClocksChanged, this, &WorldClocksModel::chipsChanged);
    // The chips' times move on with the minute.
    connect(&ClockTicker::shared(), &ClockTicker::minuteTick, this, &WorldClocksModel::chipsChanged);
}

// "America/Argentina/Buenos_Aires" becomes "Buenos Aires" and "UTC" stays as it is. A text with no
// part between slashes comes back unchanged. WorldClockModel names its cities with this too.
QString WorldClocksModel::chipTitle(const QString &zone)
{
    const QStringList parts = zone.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return zone;
    QString title = parts.last();
    title.replace(QLatin1Char('_'), QLatin1Char(' '));
    return title;
}

QVariantList WorldClocksModel::chips() const
{
    const QDateTime now = m_now();
    QVariantList list;
    for (const QTimeZone &zone : WorldClockPrefs::shared().worldClockZones()) {
        const QString id = QString::fromUtf8(zone.id());
        list.append(QVariantMap{{QStringLiteral("zone"), id},
                                {QStringLiteral("title"), chipTitle(id)},
                                {QStringLiteral("detail"),
                                 DateFormats::shortTime(now.toTimeZone(zone))}});
    }
    return list;
}

bool WorldClocksModel::canAdd() const
{
    return WorldClockPrefs::shared().worldClockZones().size() < maxCities;
}

QString WorldClocksModel::caption() const
{
    // The number goes in as %n so that translations can pick a plural form.
    return m_message.isEmpty() ? tr("Up to %n cities.", nullptr, maxCities) : m_message;
}

void WorldClocksModel::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit captionChanged();
}

void WorldClocksModel::add(const QVariantMap &suggestion)
{
    // A missing key gives an empty text, so a suggestion without a zone ends in the "not found"
    // message.
    const QVariant title = suggestion.value(QStringLiteral("title"));
    const QVariant zone = suggestion.value(QStringLiteral("timeZone"));
    add(title.toString(), zone.toString());
}

void WorldClocksModel::add(const QString &title, const QString &timeZone)
{
    const QByteArray id = timeZone.toUtf8();
    if (timeZone.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(id)) {
        //: %1 is a city's name.
        setMessage(tr("%1: time zone not found.").arg(title));
        return;
    }
    WorldClockPrefs &prefs = WorldClockPrefs::shared();
    // Starts from the parsed ids, not the typed text, so writing back drops pieces that were
    // unknown or came after the fourth zone.
    QStringList zones = prefs.worldClockZoneIds();
    // Ids are compared as text: Europe/Rome and Europe/Berlin can both be listed although their
    // clocks agree.
    if (zones.contains(timeZone)) {
        //: %1 is a city's name.
        setMessage(tr("%1 shares a time zone with a city you already have.").arg(title));
        return;
    }
    zones.append(timeZone);
    prefs.setWorldClocks(zones.join(QStringLiteral(", ")));
    // Clears an earlier refusal, which brings the usual caption back.
    setMessage(QString());
}

void WorldClocksModel::remove(const QString &zone)
{
    WorldClockPrefs &prefs = WorldClockPrefs::shared();
    QStringList zones = prefs.worldClockZoneIds();
    // Takes out every occurrence; an id that is not listed changes nothing, yet the list is still
    // written back.
    zones.removeAll(zone);
    prefs.setWorldClocks(zones.join(QStringLiteral(", ")));
}
