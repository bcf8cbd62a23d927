#pragma once

#include <memory>

#include "Platform/CalendarStore.h"
#include "Platform/EdsLibrary.h"

// The desktop's calendar server (Evolution Data Server, where GNOME keeps its calendars and
// task lists), reached through its source registry on the session bus. Every call is
// asynchronous with a time limit. The server's client library is loaded on a worker thread when
// the store is made; until then the store answers as one still asking ("notDetermined"), and
// when it cannot be loaded, as one refused.
class EdsCalendarStore : public CalendarStore
{
    Q_OBJECT
public:
    using Limits = EdsCalendarLimits;
    // Finds the client library (any thread); tests give one that finds none.
    using Loader = std::function<const EdsLibrary *()>;
    explicit EdsCalendarStore(QObject *parent = nullptr);
    explicit EdsCalendarStore(Limits limits, Loader load = &EdsLibrary::get, QObject *parent = nullptr);
    ~EdsCalendarStore() override;

    Authorization authorizationStatus(EntityType type) const override;
    void requestFullAccess(EntityType type, std::function<void()> done) override;
    QList<CalendarInfo> calendars(EntityType type) const override;
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override;
    void fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done) override;
    void fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done) override;
    void saveNewReminder(const QString &title, const QString &listIdentifier, Done done) override;
    void completeReminder(const Reminder &reminder, Done done) override;

private:
    void loaded(const EdsLibrary *library);
    // Leaves the calendar server's failure line when it stops or starts answering.
    void noteAnswer();

    Limits m_limits;
    bool m_loading = true;
    std::unique_ptr<EdsCalendarBackend> m_backend;
    QList<std::function<void()>> m_accessWaiters;
};
