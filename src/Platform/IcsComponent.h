#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

#include <libical/ical.h>

#include "Platform/CalendarStore.h"

// The readers and writers of IcsCalendar over parsed libical components, for backends that get
// components rather than text (the calendar server hands them out already parsed).
namespace IcsCalendar {

// An instant of a libical time: in its zone, as UTC, as local time when floating; a DATE is the
// start of that day.
std::optional<QDateTime> instant(const icaltimetype &t, const QTimeZone &local);
// events() over a parsed calendar: its VEVENTs, with its VTIMEZONEs for the zones they name.
QList<CalendarEvent> events(icalcomponent *vcalendar, const QDateTime &windowStart, const QDateTime &windowEnd,
                            const QString &fallbackUid, const CalendarInfo &calendar, const QTimeZone &local,
                            int timeLimitMs);
// The fields of an event with the start and end of its first occurrence; none for a cancelled
// event or one without a start.
std::optional<CalendarEvent> eventFields(icalcomponent *vevent, const QString &fallbackUid,
                                         const CalendarInfo &calendar, const QTimeZone &local);
// A task that is neither completed nor cancelled.
std::optional<Reminder> openTask(icalcomponent *vtodo, const QString &fallbackUid, const CalendarInfo &list,
                                 const QTimeZone &local);
// STATUS:COMPLETED, COMPLETED and PERCENT-COMPLETE:100, in place of any such properties.
void markCompleted(icalcomponent *vtodo, const QDateTime &now);
// A new open task; the caller owns it.
icalcomponent *newTodo(const QString &uid, const QString &title, const QDateTime &now);

} // namespace IcsCalendar
