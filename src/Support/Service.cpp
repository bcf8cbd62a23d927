/*
 * Turns changes in need into starts and stops and times the polls in between. Gate changes and
 * start() both lead to updateRunning(), which acts only when needed() disagrees with the stored
 * run state. The poll timer is armed only while the service runs with a positive interval, and
 * whole-second intervals are armed afresh on each tick.
 */
#include "Support/Service.h"

#include "Support/ClockTicker.h"

#include <utility>

Service::Service(ServiceKey key, Preferences *preferences, QObject *parent, Starts starts)
    : QObject(parent), m_gate(new KindGate(key, preferences, this)), m_starts(starts)
{
    connect(m_gate, &KindGate::openChanged, this, &Service::updateRunning);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] {
        // Aligned again on every tick, so a late tick does not carry its delay on.
        if (m_interval.count() % 1000 == 0)
            startPolling();
        poll();
    });
}

Service::~Service() = default;

void Service::start()
{
    const bool first = !std::exchange(m_started, true);
    onStartCalled(first);
    updateRunning();
}

void Service::setPollInterval(std::chrono::milliseconds interval, FirstPoll first)
{
    // Read at the next start only; setting it on a running service polls nothing at once.
    m_pollOnStart = first == FirstPoll::onStart;
    m_polling = interval.count() > 0;
    const bool changed = interval != m_interval;
    m_interval = interval;
    if (!m_polling)
        m_pollTimer.stop();
    else if (m_running && (changed || !m_pollTimer.isActive()))
        startPolling();
}

void Service::startPolling()
{
    const qint64 ms = m_interval.count();
    if (ms % 1000 != 0) {
        m_pollTimer.setTimerType(Qt::CoarseTimer);
        m_pollTimer.start(m_interval);
        return;
    }
    // A coarse timer may fire a twentieth of its interval off the mark; a precise one costs no
    // more wake-ups. Each interval ends at the first second boundary a whole interval on.
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    const int toBoundary = ClockTicker::msecsToNextBoundary(ClockTicker::Period::Second, QDateTime::currentDateTime());
    // With 300 ms left to the boundary, a 5000 ms interval waits 4000 + 300 = 4300 ms.
    m_pollTimer.start(int(ms - 1000) + toBoundary);
}

void Service::retryLater(std::chrono::milliseconds after, std::function<void()> again)
{
    // The first request wins: a later one loses both its delay and its callback.
    if (std::exchange(m_retryPending, true))
        return;
    QTimer::singleShot(after, this, [this, again = std::move(again)] {
        // Cleared before the call, so `again` can ask for another retry.
        m_retryPending = false;
        if (m_running)
            again();
    });
}

void Service::updateRunning()
{
    const bool run = needed();
    if (run == m_running)
        return;
    // Set before the hooks, so an updateRunning() call from onStart() does not start twice.
    m_running = run;
    if (run) {
        if (m_polling)
            startPolling();
        onStart();
        if (m_pollOnStart)
            poll();
    } else {
        m_pollTimer.stop();
        onStop();
    }
    emit runningChanged();
}

void ServiceHold::setService(QObject *service)
{
    Service *next = qobject_cast<Service *>(service);
    if (next == m_service)
        return;
    if (m_service)
        m_service->releaseHold();
    m_service = next;
    if (m_service)
        m_service->holdOpen();
    emit serviceChanged();
}
