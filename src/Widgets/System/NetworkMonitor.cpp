/*
 * Turns growing byte counters into download and upload rates. The first start and each poll lead
 * to sample(), which compares the new counters with m_previous over the time really passed, not
 * the nominal interval, and adds each rate to its history. A single reading gives no rate, so
 * figures appear from the second on.
 */
#include "Widgets/System/NetworkMonitor.h"

#include <QDateTime>

#include "Platform/SystemFiles.h"
#include "Preferences.h"
#include "Widgets/System/SystemMonitor.h"

std::optional<std::pair<double, double>> networkRates(const NetCounters &before, const NetCounters &after,
                                                      qint64 elapsedMs)
{
    if (after.received < before.received || after.sent < before.sent || elapsedMs <= 0)
        return std::nullopt;
    const double seconds = double(elapsedMs) / 1000.0;
    // 3000 more bytes over 2000 ms make 1500 bytes per second.
    return std::pair{double(after.received - before.received) / seconds, double(after.sent - before.sent) / seconds};
}

NetworkMonitor *NetworkMonitor::makeShared()
{
    return new NetworkMonitor(std::make_unique<SystemFiles>(), &Preferences::shared());
}

NetworkMonitor::NetworkMonitor(std::unique_ptr<SystemFiles> files, Preferences *preferences, Clock clock,
                               QObject *parent)
    : Service(ServiceKey::networkSpeed, preferences, parent, Starts::byTile),
      m_files(std::move(files)),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    setPollInterval(std::chrono::milliseconds(intervalMs));
}

NetworkMonitor::~NetworkMonitor() = default;

void NetworkMonitor::onStartCalled(bool first)
{
    if (first)
        sample();
}

void NetworkMonitor::sample()
{
    if (!gate().isOpen())
        return;
    const auto counters = m_files->network();
    if (!counters)
        return;
    const qint64 now = m_clock();
    // The new reading replaces the old even when no rate comes of it, so after a counter went down
    // the next sample starts from a fresh base.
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
    // Signals follow once both rates and both histories are stored, so a handler reading any of
    // them sees one sample.
    emit downloadChanged();
    emit uploadChanged();
    emit historyChanged();
    emit uploadHistoryChanged();
}
