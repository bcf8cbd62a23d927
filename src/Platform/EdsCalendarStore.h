#pragma once

#include <QTimer>

#include <memory>

#include "Platform/CalendarStore.h"

// The desktop's calendar server (Evolution Data Server, where GNOME keeps its calendars and
// task lists), reached through its source registry on the session bus. Every call is
// asynchronous with a time limit; GLib's callbacks run on Qt's event loop.
class EdsCalendarStore : public CalendarStore
{
    Q_OBJECT
public:
    struct Limits
    {
        int registryMs = 10000; // finding the registry
        int callMs = 10000;     // any other call
        int settleMs = 300;     // quiet time before a burst of changes is reported
    };
    explicit EdsCalendarStore(QObject *parent = nullptr);
    explicit EdsCalendarStore(Limits limits, QObject *parent = nullptr);
    ~EdsCalendarStore() override;

    // Whether the registry answered (granted), refused (denied) or is still being asked.
    Authorization authorizationStatus(EntityType type) const override;
    void requestFullAccess(EntityType type, std::function<void()> done) override;
    QList<CalendarInfo> calendars(EntityType type) const override;
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override;
    void fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done) override;
    void fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done) override;
    void saveNewReminder(const QString &title, const QString &listIdentifier, Done done) override;
    void completeReminder(const Reminder &reminder, Done done) override;

    struct Private;

private:
    std::shared_ptr<Private> d;
};
