#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The fields of /proc/[pid]/stat this program uses.
struct ProcessStat
{
    int pid = 0;
    QString name;         // comm: what lies between the first "(" and the last ")"
    quint64 cpuTicks = 0; // utime + stime, in clock ticks
    quint64 startTime = 0; // clock ticks after boot; with the pid it tells a process apart
    quint64 residentPages = 0;

    bool operator==(const ProcessStat &) const = default;
};

namespace ProcPidStat {

// Nothing for text that is not a process record. The name may hold blanks and parentheses.
std::optional<ProcessStat> parse(QByteArrayView text);

} // namespace ProcPidStat
