#pragma once

#include <QCoreApplication>
#include <QList>
#include <QTest>

#include "Platform/CalendarStore.h"

// A calendar store in memory. Answers come on the event loop, as from a real backend, unless
// `hold` keeps them until the test releases them (to answer out of order).
class FakeCalendarStore : public CalendarStore
{
public:
    Authorization events = Authorization::granted;
    Authorization tasks = Authorization::granted;
    // What a request for access finds.
    Authorization afterRequest = Authorization::granted;

    QList<CalendarInfo> eventCalendars;
    QList<CalendarInfo> taskLists;
    std::optional<CalendarInfo> defaultList;
    QList<CalendarEvent> storedEvents;
    QList<Reminder> storedReminders;

    bool hold = false;
    struct EventFetch
    {
        QDateTime start, end;
        EventsDone done;
    };
    struct ReminderFetch
    {
        std::optional<QStringList> lists;
        RemindersDone done;
    };
    QList<EventFetch> eventFetches;
    QList<ReminderFetch> reminderFetches;
    QList<std::pair<QString, QString>> saved; // title, list
    QList<Reminder> completed;
    int accessRequests = 0;
    // Answers posted and not yet delivered: a test waits for none before it reads the service.
    int pending = 0;

    Authorization authorizationStatus(EntityType type) const override
    {
        return type == EntityType::event ? events : tasks;
    }
    void requestFullAccess(EntityType, std::function<void()> done) override
    {
        ++accessRequests;
        later([this, done] {
            events = tasks = afterRequest;
            if (done)
                done();
        });
    }
    QList<CalendarInfo> calendars(EntityType type) const override
    {
        return type == EntityType::event ? eventCalendars : taskLists;
    }
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override { return defaultList; }

    void fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done) override
    {
        eventFetches.append({start, end, done});
        if (!hold) {
            QList<CalendarEvent> list;
            for (const CalendarEvent &e : std::as_const(storedEvents)) {
                if (e.start < end && e.end > start)
                    list.append(e);
            }
            later([done, list] { done(list); });
        }
    }
    void fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done) override
    {
        reminderFetches.append({lists, done});
        if (!hold) {
            QList<Reminder> list;
            for (const Reminder &r : std::as_const(storedReminders)) {
                if (!lists || lists->contains(r.list.identifier))
                    list.append(r);
            }
            later([done, list] { done(list); });
        }
    }
    void saveNewReminder(const QString &title, const QString &list, Done done) override
    {
        saved.append({title, list});
        later([done] {
            if (done)
                done(true);
        });
    }
    void completeReminder(const Reminder &reminder, Done done) override
    {
        completed.append(reminder);
        later([done] {
            if (done)
                done(true);
        });
    }

    // Lets a reload scheduled on a zero-delay timer start, then waits until every answer it
    // asked for has been delivered; a short fixed wait loses answers on a busy machine.
    [[nodiscard]] bool settle()
    {
        QTest::qWait(20);
        return QTest::qWaitFor([this] { return pending == 0; }, 5000);
    }

private:
    void later(std::function<void()> f)
    {
        ++pending;
        QMetaObject::invokeMethod(
            this,
            [this, f = std::move(f)] {
                --pending;
                f();
            },
            Qt::QueuedConnection);
    }
};
