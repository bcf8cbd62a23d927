#pragma once

#include <QByteArrayView>
#include <QList>

#include <array>
#include <optional>

// The processor time counters of /proc/stat, in clock ticks since boot.
struct CpuTimes
{
    enum Field { User, Nice, System, Idle, IoWait, Irq, SoftIrq, Steal, Count };
    std::array<quint64, Count> fields{};

    bool operator==(const CpuTimes &) const = default;
};

struct CpuTicks
{
    CpuTimes total;          // the "cpu" line: every processor together
    QList<CpuTimes> cores;   // the "cpuN" lines, in the file's order

    bool operator==(const CpuTicks &) const = default;
};

// What happened between two readings of the same counters.
struct CpuAdvance
{
    quint64 busy = 0;
    quint64 total = 0;

    // busy / total, or none when no tick passed.
    std::optional<double> load() const;
};

namespace ProcStat {

// Nothing when the "cpu" line is missing or any "cpu" line is not a list of numbers.
std::optional<CpuTicks> parse(QByteArrayView text);

// busy = user + nice + system + irq + softirq + steal; idle = idle + iowait. A counter that went
// down (iowait does, and a reset or a hostile file can) counts as no advance.
CpuAdvance advance(const CpuTimes &before, const CpuTimes &after);

} // namespace ProcStat
