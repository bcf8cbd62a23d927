/*
 * Works out when a task is due, looks calendars up by identifier, and hands out one store for the
 * whole process, with a replaceable override in front.
 */
#include "Platform/CalendarStore.h"


namespace {

CalendarStore *g_override = nullptr;

} // namespace

std::optional<QDateTime> Reminder::due() const
{
    if (!dueDate || !dueDate->isValid())
        return std::nullopt;
    if (dueTime && dueTime->isValid())
        return QDateTime(*dueDate, *dueTime);
    return dueDate->startOfDay();
}

std::optional<CalendarInfo> CalendarStore::calendar(const QString &identifier) const
{
    // Event calendars are searched first, so they win if a task list has the same identifier.
    for (EntityType type : {EntityType::event, EntityType::reminder}) {
        for (const CalendarInfo &info : calendars(type)) {
            if (info.identifier == identifier)
                return info;
        }
    }
    return std::nullopt;
}

CalendarStore &CalendarStore::shared(const std::function<CalendarStore *()> &makeReal)
{
    // Checked before the static below, so makeReal does not run while an override is set.
    if (g_override)
        return *g_override;
    // Lives for the process; reachable, so never reported as a leak.
    static CalendarStore *real = makeReal();
    return *real;
}

void CalendarStore::setShared(CalendarStore *store)
{
    g_override = store;
}

