#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The figures of /proc/meminfo this program uses, in bytes; a line that is missing or not a
// number of kB leaves its figure absent.
struct MemInfo
{
    std::optional<quint64> total, available, unevictable, slabUnreclaimable, kernelStack,
        pageTables, zswap, swapTotal, swapFree;

    bool operator==(const MemInfo &) const = default;
};

// Memory use as the panels show it, in bytes.
struct MemoryUse
{
    quint64 total = 0;
    quint64 used = 0;       // total - available
    quint64 wired = 0;      // unevictable + unreclaimable slab + kernel stacks + page tables
    quint64 compressed = 0; // zswap + the memory zram devices use
    quint64 swapUsed = 0;   // swap total - swap free

    // used / total, at most 1; none without a total.
    std::optional<double> fraction() const;

    bool operator==(const MemoryUse &) const = default;
};

enum class MemoryPressure { Normal, Warning, Critical };

namespace MemInfoText {

MemInfo parse(QByteArrayView text);

// The memory a zram device uses, the third figure of its mm_stat.
std::optional<quint64> parseZramUsed(QByteArrayView mmStat);

// Nothing without a total and an available figure (kernels before 3.14 lack it).
std::optional<MemoryUse> use(const MemInfo &info, const QList<quint64> &zramUsed = {});

// /proc/pressure/memory: Critical when "full" avg10 >= 10, Warning when "some" avg10 >= 10,
// else (and for a missing or unreadable file) Normal.
MemoryPressure parsePressure(QByteArrayView text);

// The stored key of a level: "Normal", "Warning" or "Critical".
QString pressureKey(MemoryPressure level);

} // namespace MemInfoText
