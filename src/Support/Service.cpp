#include "Support/Service.h"

Service::Service(QList<WidgetKind> kinds, Preferences *preferences, QObject *parent)
    : QObject(parent), m_gate(new KindGate(std::move(kinds), preferences, this))
{
    connect(m_gate, &KindGate::openChanged, this, &Service::updateRunning);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { poll(); });
}

Service::~Service() = default;

void Service::setPollInterval(std::chrono::milliseconds interval, FirstPoll first)
{
    m_pollOnStart = first == FirstPoll::onStart;
    m_polling = interval.count() > 0;
    if (m_polling)
        m_pollTimer.setInterval(interval);
    else
        m_pollTimer.stop();
    if (m_running && m_polling && !m_pollTimer.isActive())
        m_pollTimer.start();
}

void Service::retryLater(std::chrono::milliseconds after, std::function<void()> again)
{
    if (std::exchange(m_retryPending, true))
        return;
    QTimer::singleShot(after, this, [this, again = std::move(again)] {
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
    m_running = run;
    if (run) {
        if (m_polling)
            m_pollTimer.start();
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
