/*
 * Forwards calendar and reminder calls to a backend taken from a library that is loaded off the
 * main thread. Until loaded() has run, m_loading is true and there is no backend; afterwards
 * either m_backend is set or the store stays without one. Access requests made while loading wait
 * in m_accessWaiters until loaded() passes them on. Fetches and saves are not queued: without a
 * backend they are answered with an empty or failed result.
 */
#include "Platform/EdsCalendarStore.h"

#include "Platform/OffThread.h"
#include "Platform/ReadFailures.h"

Q_LOGGING_CATEGORY(lcCalendar, "tamsel.calendar")

namespace {

const QString kSource = QStringLiteral("calendar server");

} // namespace

EdsCalendarStore::EdsCalendarStore(QObject *parent)
    : EdsCalendarStore(Limits(), &EdsLibrary::get, parent)
{
}

EdsCalendarStore::EdsCalendarStore(Limits limits, Loader load, QObject *parent)
    : CalendarStore(parent)
    , m_limits(limits)
{
    // Loading forty-odd libraries reads the disk: not on the main thread.
    offThread(this, std::move(load), [this](const EdsLibrary *library) { loaded(library); });
}

EdsCalendarStore::~EdsCalendarStore() = default;

void EdsCalendarStore::loaded(const EdsLibrary *library)
{
    m_loading = false;
    if (library)
        m_backend.reset(library->newCalendar(m_limits, [this] {
            noteAnswer();
            emit changed();
        }));
    else
        ReadFailures::failed(lcCalendar(), kSource, QStringLiteral("client library missing"));
    // The list is emptied before any waiter runs. A waiter that asks for access again then goes
    // straight to the backend and does not alter the list being walked.
    const auto waiters = std::exchange(m_accessWaiters, {});
    if (m_backend) {
        for (const auto &done : waiters)
            m_backend->requestFullAccess(done);
    } else {
        for (const auto &done : waiters)
            calendarAnswerLater(done);
        emit changed(); // refused, where it was still being asked
    }
}

// The server is there while its registry answers (it lists sources) and gone when it does not;
// still asking is neither.
void EdsCalendarStore::noteAnswer()
{
    // m_backend is still null if the callback runs while newCalendar is making the backend.
    if (!m_backend)
        return;
    switch (m_backend->authorizationStatus()) {
    case Authorization::granted:
        ReadFailures::succeeded(lcCalendar(), kSource);
        break;
    case Authorization::denied:
        ReadFailures::failed(lcCalendar(), kSource, QStringLiteral("no answer"));
        break;
    case Authorization::notDetermined:
        break;
    }
}

CalendarStore::Authorization EdsCalendarStore::authorizationStatus(EntityType) const
{
    if (m_backend)
        return m_backend->authorizationStatus();
    // Without a backend, m_loading alone separates "still asking" from a load that has failed.
    return m_loading ? Authorization::notDetermined : Authorization::denied;
}

void EdsCalendarStore::requestFullAccess(EntityType, std::function<void()> done)
{
    if (m_backend)
        m_backend->requestFullAccess(std::move(done));
    else if (m_loading)
        m_accessWaiters.append(std::move(done));
    else if (done)
        calendarAnswerLater(std::move(done));
}

QList<CalendarInfo> EdsCalendarStore::calendars(EntityType type) const
{
    return m_backend ? m_backend->calendars(type) : QList<CalendarInfo>();
}

std::optional<CalendarInfo> EdsCalendarStore::defaultCalendarForNewReminders() const
{
    return m_backend ? m_backend->defaultCalendarForNewReminders() : std::nullopt;
}

// A fetch made while the library is loading gets an empty result and is not repeated later, so the
// caller has to ask again once the backend is there.
void EdsCalendarStore::fetchEvents(const QDateTime &start, const QDateTime &end, EventsDone done)
{
    if (m_backend)
        m_backend->fetchEvents(start, end, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done({}); });
}

void EdsCalendarStore::fetchIncompleteReminders(const std::optional<QStringList> &lists, RemindersDone done)
{
    if (m_backend)
        m_backend->fetchIncompleteReminders(lists, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done({}); });
}

// Without a backend the title is not kept for later; done(false) tells the caller that nothing was
// saved.
void EdsCalendarStore::saveNewReminder(const QString &title, const QString &listIdentifier, Done done)
{
    if (m_backend)
        m_backend->saveNewReminder(title, listIdentifier, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done(false); });
}

void EdsCalendarStore::completeReminder(const Reminder &reminder, Done done)
{
    if (m_backend)
        m_backend->completeReminder(reminder, std::move(done));
    else if (done)
        calendarAnswerLater([done] { done(false); });
}
