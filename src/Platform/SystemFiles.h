#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

#include "Platform/CpuInfo.h"
#include "Platform/MemInfo.h"
#include "Platform/NetDev.h"
#include "Platform/PowerSupply.h"
#include "Platform/ProcPidStat.h"
#include "Platform/ProcStat.h"

// Capacity of a file system, in bytes.
struct DiskUsage
{
    qint64 total = 0;
    qint64 available = 0; // what an unprivileged user may still write

    bool operator==(const DiskUsage &) const = default;
};

// Reads the kernel's files under a root folder ("/" on a running system, a recorded tree in
// tests) and hands the text to the pure readers. One instance reuses one buffer, so a reading
// allocates nothing once the buffer has grown; it is not shared between threads.
class SystemFiles
{
public:
    explicit SystemFiles(QString root = QStringLiteral("/"));

    const QString &root() const { return m_root; }

    std::optional<CpuTicks> cpuTicks();
    MemInfo memInfo();
    // The memory each zram device uses, from /sys/block/zram*/mm_stat.
    QList<quint64> zramUsed();
    std::optional<MemoryUse> memoryUse();
    MemoryPressure memoryPressure();
    std::optional<NetCounters> network();
    // In name order; stops after the computer's own battery when `untilSystemBattery`.
    QList<PowerSupply> powerSupplies(bool untilSystemBattery = false);
    // The busy share of the last DRM card that reports one.
    std::optional<double> gpuBusy();
    QString modelName();
    // Physical performance and efficiency cores, only on a hybrid processor.
    std::optional<std::pair<int, int>> hybridCores();
    std::optional<double> uptimeSeconds();
    // The file system of the root folder.
    std::optional<DiskUsage> disk() const { return diskAt(m_rootBytes); }
    static std::optional<DiskUsage> diskAt(const QByteArray &path);
    // Every process whose stat file reads, by pid.
    QList<ProcessStat> processes();

    // The 1-, 5- and 15-minute load averages; zeros when the call fails.
    static std::array<double, 3> loadAverage();
    static double nanosecondsPerTick();
    static quint64 pageSize();
    // blocks x fragment size and available blocks x fragment size; none when either overflows.
    static std::optional<DiskUsage> diskUsage(quint64 blocks, quint64 availableBlocks, quint64 fragmentSize);

    // The text of one file under the root (a path like "proc/stat"), or none. The view lives
    // until the next read.
    std::optional<QByteArrayView> read(const QByteArray &relativePath);

private:
    QByteArray path(const QByteArray &relativePath) const;
    // Folder entries under the root, sorted by name.
    QList<QByteArray> entries(const QByteArray &relativeFolder) const;

    QString m_root;
    QByteArray m_rootBytes;
    QByteArray m_buffer;
};
