#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Readers of what the kernel says about the processors and the graphics card.
namespace CpuInfo {

// The first "model name" of /proc/cpuinfo, trimmed; empty when there is none.
QString parseModelName(QByteArrayView text);

// A kernel CPU list ("0-3,8,10-11") as CPU numbers, ascending as written. Nothing for a
// malformed list, a range that runs backwards ("7-3") or more CPUs than a kernel supports.
std::optional<QList<int>> parseCpuList(QByteArrayView text);

// gpu_busy_percent of a DRM card: a whole percent 0-100 as a fraction.
std::optional<double> parseBusyPercent(QByteArrayView text);

// /proc/uptime: the seconds since boot (its first figure).
std::optional<double> parseUptime(QByteArrayView text);

} // namespace CpuInfo
