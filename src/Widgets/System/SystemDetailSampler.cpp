/*
 * Gathers one sample of the machine and turns ever-growing counters into loads and rates by
 * comparing them with the previous reading. Cores, network and processes each keep their own base,
 * so the first sample has none of these and the same object must take the following ones. Nothing
 * here is locked: calls to sample() must come one at a time.
 */
#include "Widgets/System/SystemDetailSampler.h"

#include <QDateTime>

#include <algorithm>

#include "Platform/ProcText.h"
#include "Widgets/System/NetworkMonitor.h"

namespace {
constexpr int kTopProcesses = 5;
} // namespace

SystemDetailSampler::SystemDetailSampler(const QString &root, Clock clock)
    : m_files(root),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); })),
      m_nanosecondsPerTick(SystemFiles::nanosecondsPerTick()),
      m_pageSize(SystemFiles::pageSize())
{
}

SystemDetailSampler::~SystemDetailSampler() = default;

MachineFacts SystemDetailSampler::facts()
{
    MachineFacts f;
    f.modelName = m_files.modelName();
    f.totalMemory = m_files.memInfo().total.value_or(0);
    const auto ticks = m_files.cpuTicks();
    // Counts the per-core entries of the processor counters; 0 means they could not be read.
    f.logicalCpus = ticks ? int(ticks->cores.size()) : 0;
    f.hybridCores = m_files.hybridCores();
    return f;
}

DetailSample SystemDetailSampler::sample(bool withBatteryCycles)
{
    DetailSample s;
    if (withBatteryCycles) {
        // Set even when no battery is found, so the receiver knows that the empty count is an
        // answer.
        s.readCycles = true;
        const QList<PowerSupply> supplies = m_files.powerSupplies(true);
        if (const PowerSupply *battery = PowerSupplies::systemBattery(supplies))
            s.batteryCycles = PowerSupplies::cycleCount(*battery);
    }
    s.cores = sampleCores();
    s.memory = m_files.memoryUse();
    s.pressure = m_files.memoryPressure();
    s.disk = m_files.disk();
    s.rates = sampleNetwork();
    s.topProcesses = sampleProcesses();
    s.gpu = m_files.gpuBusy();
    s.uptimeSeconds = m_files.uptimeSeconds();
    s.loadAverage = SystemFiles::loadAverage();
    return s;
}

std::optional<DetailSample::Cores> SystemDetailSampler::sampleCores()
{
    const auto ticks = m_files.cpuTicks();
    if (!ticks)
        return std::nullopt;
    // The new base is stored before the checks below, so a rejected sample still prepares the next
    // one. A failed read returns earlier and keeps the old base; the next load then covers the
    // whole gap.
    const QList<CpuTimes> previous = std::exchange(m_previousCores, ticks->cores);
    // The first sample, and one after a processor came or went, only set the base.
    if (previous.isEmpty() || previous.size() != ticks->cores.size())
        return std::nullopt;
    DetailSample::Cores cores;
    cores.loads.reserve(previous.size());
    double busy = 0;
    double total = 0;
    for (qsizetype i = 0; i < previous.size(); ++i) {
        const CpuAdvance a = ProcStat::advance(previous[i], ticks->cores[i]);
        cores.loads.append(a.load().value_or(0));
        // The total is weighted by ticks: 90 busy of 100 on one core and 10 of 100 on another give
        // 100 / 200 = 0.5.
        busy += double(a.busy);
        total += double(a.total);
    }
    cores.total = total > 0 ? busy / total : 0;
    return cores;
}

std::optional<std::pair<double, double>> SystemDetailSampler::sampleNetwork()
{
    const auto counters = m_files.network();
    if (!counters)
        return std::nullopt;
    const qint64 now = m_clock();
    // Counters and their time are stored as a pair, so after a failed read the next rate is still
    // divided by the time its bytes really span.
    const auto previous = std::exchange(m_previousNetwork, std::pair{*counters, now});
    if (!previous)
        return std::nullopt;
    return networkRates(previous->first, *counters, now - previous->second);
}

std::optional<QList<ProcessUsage>> SystemDetailSampler::sampleProcesses()
{
    const qint64 now = m_clock();
    const QList<ProcessStat> processes = m_files.processes();
    // Milliseconds to nanoseconds. 0 marks the first pass; a clock set back gives a negative
    // value. Both only record a new base.
    const double elapsedNs = m_previousProcessTime ? double(now - *m_previousProcessTime) * 1e6 : 0;
    QHash<int, ProcessTime> times;
    times.reserve(processes.size());
    QList<ProcessUsage> usage;
    for (const ProcessStat &p : processes) {
        // Recorded before any skip, so a process new in this sample can be measured in the next.
        times.insert(p.pid, {p.startTime, p.cpuTicks});
        if (elapsedNs <= 0)
            continue;
        const auto before = m_previousProcesses.constFind(p.pid);
        // A process is the same one only with the same start time: a reused pid starts afresh.
        if (before == m_previousProcesses.constEnd() || before->startTime != p.startTime || p.cpuTicks < before->ticks)
            continue;
        // A tick of 10,000,000 ns and 75 ticks in 1500 ms give 750,000,000 / 1,500,000,000 * 100 =
        // 50. One fully used core is 100, so a process with several threads can go above that.
        const double cpu = m_nanosecondsPerTick * double(p.cpuTicks - before->ticks) / elapsedNs * 100;
        // If the product of pages and page size is not available, the largest number stands in for
        // it.
        usage.append({p.pid, p.name, cpu, ProcText::multiplied(p.residentPages, m_pageSize).value_or(~quint64(0))});
    }
    // Replacing the whole table also drops the processes that have ended.
    m_previousProcesses = std::move(times);
    m_previousProcessTime = now;
    if (elapsedNs <= 0)
        return std::nullopt;
    // Sorted before the cut, so the busiest remain; equal loads keep the order in which they were
    // listed.
    std::stable_sort(usage.begin(), usage.end(), [](const ProcessUsage &a, const ProcessUsage &b) { return a.cpu > b.cpu; });
    if (usage.size() > kTopProcesses)
        usage.resize(kTopProcesses);
    return usage;
}
