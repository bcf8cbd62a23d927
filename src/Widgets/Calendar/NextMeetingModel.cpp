/*
 * Turns the next event into the tile's texts, colour and join link. Nothing is cached: each getter
 * looks the event up again through next(), so the values follow the service's events and the
 * clock. Without an event the times, link and help are empty and the colour is invalid, while the
 * title falls back to a general word.
 */
#include "Widgets/Calendar/NextMeetingModel.h"

#include "Widgets/Calendar/MeetingLink.h"

NextMeetingModel::NextMeetingModel(EventKitService *service, QObject *parent)
    : CalendarTileModel(service, parent)
{
}

QString NextMeetingModel::countdown(const CalendarEvent &event, const QDateTime &now)
{
    if (now >= event.start)
        return tr("now");
    // Rounded down to whole minutes: 12 min 50 s gives "in 12m", 125 min gives "in 2h 5m", and the
    // last minute reads "in 0m".
    const qint64 minutes = now.msecsTo(event.start) / 60000;
    if (minutes > 59)
        //: %1 is a number of hours, %2 of minutes: the time until the meeting.
        return tr("in %1h %2m").arg(minutes / 60).arg(minutes % 60);
    //: %1 is a number of minutes: the time until the meeting.
    return tr("in %1m").arg(minutes);
}

QString NextMeetingModel::title() const
{
    const std::optional<CalendarEvent> e = next();
    const QString title = e ? e->title.value_or(QString()) : QString();
    return title.isEmpty() ? tr("Event") : title;
}

QString NextMeetingModel::times() const
{
    const std::optional<CalendarEvent> e = next();
    if (!e)
        return {};
    return shortTime(e->start) + QStringLiteral(" – ") + shortTime(e->end) + QStringLiteral("  ·  ")
           + countdown(*e, now());
}

QColor NextMeetingModel::color() const
{
    const std::optional<CalendarEvent> e = next();
    return e ? colorOf(*e) : QColor();
}

QUrl NextMeetingModel::joinLink() const
{
    const std::optional<CalendarEvent> e = next();
    return e ? MeetingLink::find(*e).value_or(QUrl()) : QUrl();
}

QString NextMeetingModel::joinHelp() const
{
    const QUrl link = joinLink();
    return link.isEmpty() ? QString() : MeetingLink::joinText(link);
}
