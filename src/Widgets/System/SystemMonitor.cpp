/*
 * Takes processor, memory and battery readings on each tick, keeps them as current values and
 * announces them through signals. Processor load comes from the difference between two tick
 * totals, so the first sample only sets the starting point. A processor or memory reading that
 * fails leaves its value and history untouched, whereas a missing battery level clears the stored
 * one.
 */
#include "Widgets/System/SystemMonitor.h"

#include "Platform/SystemFiles.h"
#include "Preferences.h"

void appendToHistory(QList<qreal> &history, qreal value, int limit)
{
    // Makes room before appending: at 40 of 40 one value goes, at 45 of 40 six go, and the append
    // brings the size back to 40.
    if (history.size() >= limit)
        history.remove(0, history.size() - limit + 1);
    history.append(value);
}

SystemMonitor *SystemMonitor::makeShared()
{
    return new SystemMonitor(std::make_unique<SystemFiles>(), &Preferences::shared());
}

SystemMonitor::SystemMonitor(std::unique_ptr<SystemFiles> files, Preferences *preferences, QObject *parent)
    : Service(ServiceKey::systemStats, preferences, parent),
      m_files(std::move(files))
{
    setPollInterval(std::chrono::milliseconds(intervalMs));
    sample();
    updateRunning();
}

SystemMonitor::~SystemMonitor() = default;

void SystemMonitor::sample()
{
    if (const auto ticks = m_files->cpuTicks()) {
        // The starting point moves on even when no load comes out, so the next load covers only
        // the time since this sample.
        const std::optional<CpuTimes> previous = std::exchange(m_previousTicks, ticks->total);
        if (previous) {
            if (const auto load = ProcStat::advance(*previous, ticks->total).load()) {
                m_cpu = *load;
                appendToHistory(m_cpuHistory, m_cpu, historyLength);
                emit cpuChanged();
                emit cpuHistoryChanged();
            }
        }
    }
    const auto use = MemInfoText::use(m_files->memInfo());
    if (const auto used = use ? use->fraction() : std::nullopt) {
        m_memory = *used;
        appendToHistory(m_memoryHistory, m_memory, historyLength);
        emit memoryChanged();
        emit memoryHistoryChanged();
    }
    readBattery();
}

void SystemMonitor::readBattery()
{
    const QList<PowerSupply> supplies = m_files->powerSupplies(true);
    const PowerSupply *battery = PowerSupplies::systemBattery(supplies);
    const std::optional<int> level = battery ? PowerSupplies::level(*battery) : std::nullopt;
    if (level != m_battery) {
        m_battery = level;
        emit batteryChanged();
    }
    // Without a reading the charging flag keeps its last value; it only shows beside one.
    if (level && PowerSupplies::isCharging(*battery) != m_isCharging) {
        // The two are known to differ here, so flipping the flag stores the new reading.
        m_isCharging = !m_isCharging;
        emit isChargingChanged();
    }
}
