#include "Widgets/System/NetworkMonitor.h"

#include <QDateTime>
#include <QJSEngine>

#include "Platform/SystemFiles.h"
#include "Preferences.h"
#include "Widgets/System/KindGate.h"
#include "Widgets/System/SystemMonitor.h"

std::optional<std::pair<double, double>> networkRates(const NetCounters &before, const NetCounters &after,
                                                      qint64 elapsedMs)
{
    if (after.received < before.received || after.sent < before.sent || elapsedMs <= 0)
        return std::nullopt;
    const double seconds = double(elapsedMs) / 1000.0;
    return std::pair{double(after.received - before.received) / seconds, double(after.sent - before.sent) / seconds};
}

NetworkMonitor &NetworkMonitor::shared()
{
    static NetworkMonitor *monitor = new NetworkMonitor(std::make_unique<SystemFiles>(), &Preferences::shared());
    return *monitor;
}

NetworkMonitor *NetworkMonitor::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

NetworkMonitor::NetworkMonitor(std::unique_ptr<SystemFiles> files, Preferences *preferences, Clock clock,
                               QObject *parent)
    : QObject(parent),
      m_files(std::move(files)),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); })),
      m_timer(this)
{
    m_gate = new KindGate({WidgetKind::network, WidgetKind::networkChart, WidgetKind::download, WidgetKind::upload},
                          preferences, this);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &NetworkMonitor::sample);
    connect(m_gate, &KindGate::openChanged, this, &NetworkMonitor::updateTimer);
}

NetworkMonitor::~NetworkMonitor() = default;

void NetworkMonitor::start()
{
    if (m_started)
        return;
    m_started = true;
    sample();
    updateTimer();
}

void NetworkMonitor::updateTimer()
{
    if (m_started && m_gate->isOpen()) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
}

void NetworkMonitor::sample()
{
    if (!m_gate->isOpen())
        return;
    const auto counters = m_files->network();
    if (!counters)
        return;
    const qint64 now = m_clock();
    const std::optional<Reading> previous = std::exchange(m_previous, Reading{*counters, now});
    if (!previous)
        return;
    const auto rates = networkRates(previous->counters, *counters, now - previous->time);
    if (!rates)
        return;
    m_download = rates->first;
    m_upload = rates->second;
    appendToHistory(m_history, m_download, historyLength);
    appendToHistory(m_uploadHistory, m_upload, historyLength);
    emit downloadChanged();
    emit uploadChanged();
    emit historyChanged();
    emit uploadHistoryChanged();
}
