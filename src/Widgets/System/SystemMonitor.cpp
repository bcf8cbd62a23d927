#include "Widgets/System/SystemMonitor.h"

#include <QJSEngine>

#include "Platform/SystemFiles.h"
#include "Preferences.h"
#include "Widgets/System/KindGate.h"

void appendToHistory(QList<qreal> &history, qreal value, int limit)
{
    if (history.size() >= limit)
        history.remove(0, history.size() - limit + 1);
    history.append(value);
}

SystemMonitor &SystemMonitor::shared()
{
    static SystemMonitor *monitor = new SystemMonitor(std::make_unique<SystemFiles>(), &Preferences::shared());
    return *monitor;
}

SystemMonitor *SystemMonitor::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

SystemMonitor::SystemMonitor(std::unique_ptr<SystemFiles> files, Preferences *preferences, QObject *parent)
    : QObject(parent), m_files(std::move(files)), m_timer(this)
{
    m_gate = new KindGate({WidgetKind::system, WidgetKind::cpuChart, WidgetKind::ramChart, WidgetKind::networkChart},
                          preferences, this);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SystemMonitor::sample);
    connect(m_gate, &KindGate::openChanged, this, &SystemMonitor::updateTimer);
    sample();
    updateTimer();
}

SystemMonitor::~SystemMonitor() = default;

void SystemMonitor::hold()
{
    ++m_holds;
    updateTimer();
}

void SystemMonitor::release()
{
    if (m_holds > 0)
        --m_holds;
    updateTimer();
}

void SystemMonitor::updateTimer()
{
    const bool run = m_gate->isOpen() || m_holds > 0;
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run)
        m_timer.stop();
}

void SystemMonitor::sample()
{
    if (const auto ticks = m_files->cpuTicks()) {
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
        m_isCharging = !m_isCharging;
        emit isChargingChanged();
    }
}
