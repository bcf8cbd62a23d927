#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

#include "Platform/CalendarStore.h"

// Reading and writing iCalendar text (.ics): pure functions over bytes, safe on any thread.
// Times become instants in `local` (the system's zone unless a test gives one): a TZID time is
// read in its zone, a floating time as local, a DATE value as an all-day day.
namespace IcsCalendar {

// Larger files are not read at all.
inline constexpr qsizetype maxFileSize = 1024 * 1024;
// No event yields more occurrences than this, however often it repeats.
inline constexpr int maxOccurrences = 1000;
// Expanding the repetitions of one file stops after this long, keeping what was found: a rule
// that rarely or never fires must not hold back the files read after it.
inline constexpr int expansionTimeLimitMs = 1000;

// The occurrences of the file's events that overlap [windowStart, windowEnd): repetitions
// (RRULE, RDATE) less exceptions (EXDATE), with moved or changed occurrences (RECURRENCE-ID)
// in place of the ones they replace. Events without a start and cancelled events are left
// out; without a UID `fallbackUid` stands in. Expanding repetitions stops after `timeLimitMs`.
QList<CalendarEvent> events(const QByteArray &ics, const QDateTime &windowStart, const QDateTime &windowEnd,
                            const QString &fallbackUid, const CalendarInfo &calendar,
                            const QTimeZone &local = QTimeZone::systemTimeZone(),
                            int timeLimitMs = expansionTimeLimitMs);

// The file's tasks that are neither completed nor cancelled.
QList<Reminder> openTasks(const QByteArray &ics, const QString &fallbackUid, const CalendarInfo &list,
                          const QTimeZone &local = QTimeZone::systemTimeZone());

// What kinds of items a file holds.
struct Kinds
{
    bool events = false;
    bool tasks = false;
};
Kinds kinds(const QByteArray &ics);

// A calendar file holding one new open task.
QByteArray newTask(const QString &uid, const QString &title, const QDateTime &now);
// The file with the task `uid` (or, when `uid` is empty, its only task) marked completed at
// `now`, every other property kept; none when the file holds no such task.
std::optional<QByteArray> completedTask(const QByteArray &ics, const QString &uid, const QDateTime &now);

} // namespace IcsCalendar
