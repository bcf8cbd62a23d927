#pragma once

#include <memory>

#include "Platform/EdsLibrary.h"

// The calendar server's calendars and task lists through its client library. Every call is
// asynchronous with a time limit; GLib's callbacks run on Qt's event loop.
class EdsCalendar final : public EdsCalendarBackend
{
public:
    EdsCalendar(EdsCalendarLimits limits, std::function<void()> changed);
    ~EdsCalendar() override;

    // Whether the registry answered (granted), refused (denied) or is still being asked.
    Authorization authorizationStatus() const override;
    void requestFullAccess(std::function<void()> done) override;
    QList<CalendarInfo> calendars(EntityType type) const override;
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override;
    void fetchEvents(const QDateTime &start, const QDateTime &end, CalendarStore::EventsDone done) override;
    void fetchIncompleteReminders(const std::optional<QStringList> &lists, CalendarStore::RemindersDone done) override;
    void saveNewReminder(const QString &title, const QString &listIdentifier, CalendarStore::Done done) override;
    void completeReminder(const Reminder &reminder, CalendarStore::Done done) override;

    struct Private;

private:
    std::shared_ptr<Private> d;
};
