/*
 * Works out the calendar tile's texts and join link, and fills the agenda's rows. The tile stores
 * no results: each property is computed again from the service's events and the current moment
 * when QML reads it. The agenda instead rebuilds its rows on each change signal, on a worker that
 * gets copies of its input, and puts them into the row model when they are done. Static helpers
 * hold the rules for both, so they depend only on their arguments.
 */
#include "Widgets/Calendar/CalendarWidgetModel.h"

#include <cmath>

#include "Platform/OffThread.h"
#include "Support/DateFormats.h"
#include "Widgets/Calendar/AgendaRows.h"
#include "Widgets/Calendar/MeetingLink.h"

CalendarWidgetModel::CalendarWidgetModel(EventKitService *service, QObject *parent)
    : CalendarTileModel(service, parent)
{
}

CalendarWidgetModel::Summary CalendarWidgetModel::summary(EventKitService::Access access,
                                                          const QList<CalendarEvent> &events, const QDateTime &at)
{
    switch (access) {
    case EventKitService::notDetermined:
    case EventKitService::denied:
        return {EventKitService::problemFor(access), EventKitService::promptFor(access), false};
    case EventKitService::granted:
        break;
    }
    // Reached only with access granted; the two other states have returned their prompt by now.
    if (const std::optional<CalendarEvent> next = EventKitService::nextEvent(events, at)) {
        const QString title = next->title.value_or(QString());
        return {title.isEmpty() ? tr("Untitled") : title, relativeTime(*next, at), true};
    }
    return {tr("No more events"), tr("for today"), false};
}

QString CalendarWidgetModel::relativeTime(const CalendarEvent &event, const QDateTime &now)
{
    if (now < event.start) {
        const double minutes = double(now.msecsTo(event.start)) / 60000.0;
        // Whole minutes, rounded down: 59.9 still reads "in 59 min", while 60 shows the start time
        // alone. The last 30 seconds give 0, which is raised to 1 below.
        const qint64 whole = qint64(std::trunc(minutes));
        const QString start = shortTime(event.start);
        if (whole > 59)
            return start;
        //: %1 is the event's start time, %2 a number of minutes until it starts.
        return tr("%1 · in %2 min").arg(start).arg(std::max<qint64>(1, whole));
    }
    //: %1 is the time the event ends.
    return tr("Now · until %1").arg(shortTime(event.end));
}

std::optional<QUrl> CalendarWidgetModel::joinLinkAt(const QList<CalendarEvent> &events, const QDateTime &now)
{
    const std::optional<CalendarEvent> next = EventKitService::nextEvent(events, now);
    if (!next)
        return std::nullopt;
    const std::optional<QUrl> link = MeetingLink::find(*next);
    // The limit is 15 minutes in milliseconds, and exactly 15 minutes ahead is still too early.
    // Once the meeting runs the difference is negative and passes, so the link stays for as long
    // as nextEvent() returns this event.
    if (!link || now.msecsTo(next->start) >= 900 * 1000)
        return std::nullopt;
    return link;
}

QString CalendarWidgetModel::joinHelpFor(const QUrl &url)
{
    return MeetingLink::joinText(url);
}

QString CalendarWidgetModel::joinHelp() const
{
    const QUrl link = joinLink();
    return link.isEmpty() ? QString() : joinHelpFor(link);
}

QString CalendarWidgetModel::badgeWeekday() const
{
    return QLocale().toUpper(DateFormats::abbreviatedWeekday(now().date()));
}

QString CalendarWidgetModel::badgeDay() const
{
    return DateFormats::dayOfMonth(now().date());
}

bool CalendarWidgetModel::click()
{
    if (granted())
        return true;
    requestAccess();
    return false;
}

AgendaModel::AgendaModel(EventKitService *service, QObject *parent)
    : CalendarTileModel(service, parent)
    , m_rows(new AgendaRows(this))
{
    // The signal also fires on each minute tick, so the rows move on with the clock. The direct
    // call after it fills the list for the first time.
    connect(this, &CalendarTileModel::changed, this, &AgendaModel::rebuild);
    rebuild();
}

QAbstractListModel *AgendaModel::rows() const
{
    return m_rows;
}

void AgendaModel::rebuild()
{
    // One build at a time; changes meanwhile are taken up by one more build after it.
    if (m_building) {
        // Three changes during one build set the same flag and lead to a single further build,
        // which reads the newest events.
        m_stale = true;
        return;
    }
    m_building = true;
    m_stale = false;
    ++m_builds;
    // The events and the moment are captured here, before the work starts, so the worker does not
    // read the model or the service.
    offThread(
        this, [events = service().events(), at = now()] { return AgendaRows::build(events, at); },
        [this](QList<AgendaRows::Row> rows) {
            // Must be cleared before the signal and the call below; otherwise rebuild() would only
            // set the stale flag and return, and no later build would start.
            m_building = false;
            m_rows->setRows(std::move(rows));
            emit rowsBuilt();
            if (m_stale)
                rebuild();
        });
}

QList<AgendaModel::Section> AgendaModel::sections(const QList<CalendarEvent> &events, const QDateTime &now)
{
    const QDate today = now.date();
    const QDate tomorrow = today.addDays(1);
    Section first{tr("Today"), {}};
    Section second{tr("Tomorrow"), {}};
    for (const CalendarEvent &e : events) {
        // The day is taken in the time zone of now: 23:30 UTC on Monday counts as Tuesday for a
        // user at UTC+2.
        const QDate day = e.start.toTimeZone(now.timeZone()).date();
        // At 0:30 an event from 23:00 yesterday to 1:00 is still listed under today. Events of
        // today that are over stay too, and those after tomorrow are dropped.
        if (day == today || (e.start < now && e.end > now))
            first.events.append(e);
        else if (day == tomorrow)
            second.events.append(e);
    }
    // Both sections are returned even when empty, which is how the row builder comes to write its
    // "No events" line.
    return {first, second};
}

QString AgendaModel::rowTime(const CalendarEvent &event)
{
    if (event.allDay)
        return tr("All day");
    return tr("%1 – %2").arg(shortTime(event.start), shortTime(event.end));
}
