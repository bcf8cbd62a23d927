// A calendar file as a sync tool or another calendar program wrote it.
#include <cstdlib>

#include <QTimeZone>

#include "FuzzSupport.h"
#include "Platform/IcsCalendar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray ics = fuzzBytes(data, size);
    const QTimeZone zone("Europe/Berlin");
    const QDateTime from(QDate(2026, 3, 25), QTime(0, 0), zone);
    const QDateTime to = from.addDays(8);
    const CalendarInfo calendar{QStringLiteral("c"), QStringLiteral("C"), {}};
    QHash<QString, int> perEvent;
    for (const CalendarEvent &e : IcsCalendar::events(ics, from, to, QStringLiteral("file"), calendar, zone)) {
        // Every occurrence lies in the window, ends after it starts, and no event floods it.
        if (!e.start.isValid() || !e.end.isValid() || e.end < e.start || e.start >= to)
            std::abort();
        if (++perEvent[e.identifier] > IcsCalendar::maxOccurrences)
            std::abort();
    }
    const QList<Reminder> open = IcsCalendar::openTasks(ics, QStringLiteral("file"), calendar, zone);
    QHash<QString, int> perTask;
    for (const Reminder &r : open) {
        if (r.identifier.isEmpty() || (r.dueTime && !r.dueDate))
            std::abort();
        ++perTask[r.identifier];
    }
    for (const Reminder &r : open) {
        if (perTask.value(r.identifier) != 1 || r.identifier == QStringLiteral("file"))
            continue;
        // Completing a task leaves it out of the open ones.
        if (const auto done = IcsCalendar::completedTask(ics, r.identifier, from)) {
            for (const Reminder &left : IcsCalendar::openTasks(*done, QStringLiteral("file"), calendar, zone)) {
                if (left.identifier == r.identifier)
                    std::abort();
            }
        }
    }
    return 0;
}
