#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "Platform/SystemFiles.h"

// One busy process of the detail panel.
struct ProcessUsage
{
    int id = 0;
    QString name;
    double cpu = 0;       // percent of one core over the last interval; above 100 on several
    quint64 memory = 0;   // resident bytes

    bool operator==(const ProcessUsage &) const = default;
};

// What one sample of the detail panel found; a part that could not be read is none.
struct DetailSample
{
    struct Cores
    {
        QList<double> loads;
        double total = 0;
    };
    std::optional<Cores> cores;
    std::optional<MemoryUse> memory;
    MemoryPressure pressure = MemoryPressure::Normal;
    std::optional<DiskUsage> disk;
    std::optional<std::pair<double, double>> rates; // download, upload in bytes per second
    std::optional<QList<ProcessUsage>> topProcesses;
    std::optional<double> gpu;
    std::optional<double> uptimeSeconds;
    std::array<double, 3> loadAverage{0, 0, 0};
    bool readCycles = false;
    std::optional<qint64> batteryCycles;
};

// What the machine is: read once.
struct MachineFacts
{
    QString modelName; // empty when the kernel names none
    quint64 totalMemory = 0;
    int logicalCpus = 0;
    std::optional<std::pair<int, int>> hybridCores;
};

// The readings of the detail panel and the state that turns two of them into loads and rates.
// Runs on a worker thread, one sample at a time; it touches nothing of the user interface.
class SystemDetailSampler
{
public:
    // Milliseconds of the wall clock.
    using Clock = std::function<qint64()>;

    explicit SystemDetailSampler(const QString &root = QStringLiteral("/"), Clock clock = {});
    virtual ~SystemDetailSampler();

    MachineFacts facts();
    virtual DetailSample sample(bool withBatteryCycles);

private:
    struct ProcessTime
    {
        quint64 startTime = 0;
        quint64 ticks = 0;
    };
    std::optional<DetailSample::Cores> sampleCores();
    std::optional<std::pair<double, double>> sampleNetwork();
    std::optional<QList<ProcessUsage>> sampleProcesses();

    SystemFiles m_files;
    Clock m_clock;
    double m_nanosecondsPerTick;
    quint64 m_pageSize;
    QList<CpuTimes> m_previousCores;
    std::optional<std::pair<NetCounters, qint64>> m_previousNetwork;
    QHash<int, ProcessTime> m_previousProcesses;
    std::optional<qint64> m_previousProcessTime;
};
