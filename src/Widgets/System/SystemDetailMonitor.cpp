/*
 * Drives the sampler from a timer and keeps the last published values for the panel's properties.
 * start() holds the system monitor open, samples at once and starts the timer; tick() sends the
 * read to a worker, and its result comes back through publish(), which ends in a single sampled()
 * signal. stop() ends the timer and gives the hold back, but a read already under way still
 * publishes if this object lives.
 */
#include "Widgets/System/SystemDetailMonitor.h"

#include <QCoreApplication>

#include "Platform/MemInfo.h"
#include "Platform/SettingsPanes.h"
#include "Platform/OffThread.h"
#include "Widgets/System/SystemFormats.h"
#include "Widgets/System/SystemMonitor.h"

namespace {

// What the machine is does not change while the program runs.
const MachineFacts &ownMachine(SystemDetailSampler &sampler)
{
    // Read once, through the first sampler that gets here; later calls ignore their argument.
    static const MachineFacts facts = sampler.facts();
    return facts;
}

} // namespace

SystemDetailMonitor::SystemDetailMonitor(QObject *parent)
    : SystemDetailMonitor(std::make_shared<SystemDetailSampler>(), &SystemMonitor::shared(), parent)
{
}

SystemDetailMonitor::SystemDetailMonitor(std::shared_ptr<SystemDetailSampler> sampler, SystemMonitor *system,
                                         QObject *parent)
    : QObject(parent), m_sampler(std::move(sampler)), m_system(system), m_timer(new QTimer(this))
{
    // The cached facts serve only monitors on the shared system monitor. Any other reads its own
    // sampler, so facts from a different root are neither cached nor mixed up with this machine's.
    const MachineFacts facts = system == &SystemMonitor::shared() ? ownMachine(*m_sampler) : m_sampler->facts();
    m_chipName = facts.modelName.isEmpty() ? tr("Computer") : facts.modelName;
    m_totalMemory = facts.totalMemory;
    m_coreSummary = coreSummaryFor(facts);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(false); });
}

SystemDetailMonitor::~SystemDetailMonitor()
{
    // The timer is a child object and still exists here; stopping also returns a hold that is
    // still open.
    stop();
}

QString SystemDetailMonitor::coreSummaryFor(const MachineFacts &facts)
{
    // The facts give 0 when the processor counters could not be read; the line then counts one
    // core. Twelve processors with hybrid counts of 4 and 8 read "12 cores · 4 performance + 8
    // efficiency".
    const int n = std::max(facts.logicalCpus, 1);
    if (facts.hybridCores)
        //: %1 is the number of CPU cores; %2 and %3 the numbers of performance and efficiency cores.
        return tr("%1 cores · %2 performance + %3 efficiency")
            .arg(n)
            .arg(facts.hybridCores->first)
            .arg(facts.hybridCores->second);
    return tr("%n cores", "", n);
}

void SystemDetailMonitor::start()
{
    m_timer->stop();
    // The flag pairs each holdOpen() with one releaseHold(), even when start() is called twice in
    // a row.
    if (m_system && !m_holdsSystem) {
        m_system->holdOpen();
        m_holdsSystem = true;
    }
    tick(true);
    m_timer->start();
    emit samplingChanged();
}

void SystemDetailMonitor::stop()
{
    const bool was = m_timer->isActive();
    m_timer->stop();
    // m_system turns null if the system monitor is destroyed first; the flag is cleared either
    // way.
    if (m_system && m_holdsSystem)
        m_system->releaseHold();
    m_holdsSystem = false;
    if (was)
        emit samplingChanged();
}

void SystemDetailMonitor::tick(bool withBatteryCycles)
{
    // The sampler updates its stored base readings without a lock, so two reads must not overlap.
    // A skipped tick is not queued; the next timeout asks again.
    if (m_reading)
        return;
    m_reading = true;
    // The sampler is shared with the job, so a panel that closes mid-read leaves it alive
    // until the read ends; the result then finds no monitor and is dropped.
    offThread(
        this, [sampler = m_sampler, withBatteryCycles] { return sampler->sample(withBatteryCycles); },
        [this](const DetailSample &sample) {
            // Cleared before publishing, so whoever handles sampled() already sees isReading() as
            // false.
            m_reading = false;
            publish(sample);
        });
}

void SystemDetailMonitor::publish(const DetailSample &s)
{
    // Cores, memory, disk, rates and processes keep their last values when the sample lacks them.
    // Pressure, graphics load, uptime and load average are overwritten each time, so a missing
    // graphics reading clears the old one.
    if (s.cores) {
        m_coreLoads = s.cores->loads;
        m_cpuTotal = s.cores->total;
    }
    if (s.memory) {
        m_memoryWired = s.memory->wired;
        m_memoryCompressed = s.memory->compressed;
        // Used memory is capped at the total, which is 0 if it could not be read; the used figure
        // is then 0 as well.
        m_memoryUsed = std::min(m_totalMemory, s.memory->used);
        m_swapUsed = s.memory->swapUsed;
    }
    m_pressure = MemInfoText::pressureKey(s.pressure);
    if (s.disk) {
        m_diskTotal = s.disk->total;
        m_diskFree = s.disk->available;
    }
    if (s.rates) {
        m_downloadRate = s.rates->first;
        m_uploadRate = s.rates->second;
    }
    if (s.topProcesses)
        m_topProcesses = *s.topProcesses;
    m_gpu = s.gpu;
    m_uptimeSeconds = s.uptimeSeconds;
    m_loadAverage = s.loadAverage;
    // readCycles tells "not asked", which keeps the count, from "asked and none found", which
    // clears it.
    if (s.readCycles)
        m_batteryCycles = s.batteryCycles;
    emit sampled();
}

QVariantList SystemDetailMonitor::topProcessList() const
{
    QVariantList list;
    for (const ProcessUsage &p : m_topProcesses) {
        list.append(QVariantMap{{QStringLiteral("id"), p.id},
                                {QStringLiteral("name"), p.name},
                                {QStringLiteral("cpu"), QString::number(p.cpu, 'f', 0) + QLatin1Char('%')},
                                {QStringLiteral("memory"), SystemFormats::memoryBytes(double(p.memory))}});
    }
    return list;
}

int SystemDetailMonitor::batteryCycleValue() const
{
    // A missing count also gives 0, so hasBatteryCycles() has to be asked to tell the two apart.
    return int(std::clamp<qint64>(m_batteryCycles.value_or(0), 0, std::numeric_limits<int>::max()));
}

QString SystemDetailMonitor::loadAverage() const
{
    return SystemFormats::loadAverageText(m_loadAverage);
}

QString SystemDetailMonitor::uptime() const
{
    return SystemFormats::uptime(m_uptimeSeconds.value_or(-1));
}

QColor SystemDetailMonitor::pressureColor() const
{
    // m_pressure holds an untranslated key, so these comparisons work in every language;
    // pressureLabel() does the translating. Any other key counts as normal.
    if (m_pressure == QLatin1String("Critical"))
        return SystemFormats::red;
    if (m_pressure == QLatin1String("Warning"))
        return SystemFormats::yellow;
    return SystemFormats::green;
}

QString SystemDetailMonitor::pressureLabel() const
{
    if (m_pressure == QLatin1String("Critical"))
        return tr("Critical");
    if (m_pressure == QLatin1String("Warning"))
        return tr("Warning");
    return tr("Normal");
}

void SystemDetailMonitor::openSystemMonitor() const
{
    SettingsPanes::open(SettingsPanes::Pane::SystemMonitor);
}
