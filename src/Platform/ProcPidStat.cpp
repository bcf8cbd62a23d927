#include "Platform/ProcPidStat.h"

#include "Platform/ProcText.h"

#include <limits>

using namespace ProcText;

namespace ProcPidStat {

std::optional<ProcessStat> parse(QByteArrayView text)
{
    const qsizetype open = text.indexOf('(');
    const qsizetype close = text.lastIndexOf(')');
    if (open < 1 || close < open)
        return std::nullopt;
    const auto pid = toUnsigned(trimmed(text.first(open)));
    if (!pid || *pid < 1 || *pid > quint64(std::numeric_limits<int>::max()))
        return std::nullopt;

    ProcessStat stat;
    stat.pid = int(*pid);
    // comm is at most 16 bytes from the kernel, but a hostile file is not the kernel.
    stat.name = QString::fromUtf8(text.sliced(open + 1, close - open - 1).first(
        std::min<qsizetype>(close - open - 1, 256)));

    // After the name: state (field 3), then numbers; utime is field 14, stime 15,
    // starttime 22 and rss 24.
    Words words(text.sliced(close + 1));
    QByteArrayView word;
    if (!words.next(word)) // state
        return std::nullopt;
    std::optional<quint64> utime, stime, start, rss;
    for (int field = 4; field <= 24; ++field) {
        if (!words.next(word))
            return std::nullopt;
        switch (field) {
        case 14: utime = toUnsigned(word); break;
        case 15: stime = toUnsigned(word); break;
        case 22: start = toUnsigned(word); break;
        case 24: {
            // rss is a signed long in the kernel's own format.
            if (word.startsWith('-'))
                rss = 0;
            else
                rss = toUnsigned(word);
            break;
        }
        default: break;
        }
    }
    if (!utime || !stime || !start || !rss)
        return std::nullopt;
    stat.cpuTicks = addCapped(*utime, *stime);
    stat.startTime = *start;
    stat.residentPages = *rss;
    return stat;
}

} // namespace ProcPidStat
