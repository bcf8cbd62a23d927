/*
 * Turns the text of /proc/stat into counters and two such readings into a load. The caller parses
 * at two moments, passes the matching CpuTimes of both to advance, and asks the result for load,
 * which gives a fraction from 0 to 1. Nothing is kept between calls, so the caller has to hold on
 * to the earlier reading.
 */
#include "Platform/ProcStat.h"

#include "Platform/ProcText.h"

using namespace ProcText;

std::optional<double> CpuAdvance::load() const
{
    if (total == 0)
        return std::nullopt;
    return double(busy) / double(total);
}

namespace ProcStat {

namespace {

// One "cpu…" line after its name: at least user, nice, system and idle; later kernels add more.
std::optional<CpuTimes> times(Words &words)
{
    CpuTimes t;
    int n = 0;
    QByteArrayView word;
    while (words.next(word)) {
        const auto value = toUnsigned(word);
        if (!value)
            return std::nullopt;
        // Values past the eighth must still be numbers but are not stored.
        if (n < CpuTimes::Count)
            t.fields[size_t(n)] = *value;
        ++n;
    }
    if (n < 4)
        return std::nullopt;
    return t;
}

} // namespace

std::optional<CpuTicks> parse(QByteArrayView text)
{
    CpuTicks ticks;
    bool haveTotal = false;
    Lines lines(text);
    QByteArrayView line;
    while (lines.next(line)) {
        if (!line.startsWith("cpu"))
            continue;
        Words words(line);
        QByteArrayView name;
        words.next(name);
        // The line starts with "cpu", so its first word has the three characters that sliced(3)
        // needs.
        const QByteArrayView number = name.sliced(3);
        const bool isTotal = number.isEmpty();
        if (!isTotal && !toUnsigned(number))
            continue; // some other "cpu…" record
        const auto t = times(words);
        if (!t)
            return std::nullopt;
        if (isTotal) {
            if (haveTotal)
                return std::nullopt;
            ticks.total = *t;
            haveTotal = true;
        } else {
            ticks.cores.append(*t);
        }
    }
    if (!haveTotal)
        return std::nullopt;
    return ticks;
}

CpuAdvance advance(const CpuTimes &before, const CpuTimes &after)
{
    auto delta = [&](CpuTimes::Field f) {
        const quint64 a = before.fields[f];
        const quint64 b = after.fields[f];
        return b >= a ? b - a : 0;
    };
    quint64 busy = 0;
    for (CpuTimes::Field f : {CpuTimes::User, CpuTimes::Nice, CpuTimes::System, CpuTimes::Irq,
                              CpuTimes::SoftIrq, CpuTimes::Steal})
        busy = addCapped(busy, delta(f));
    // With 30 busy, 60 idle and 10 iowait ticks the total is 100, so load gives 0.3.
    const quint64 idle = addCapped(delta(CpuTimes::Idle), delta(CpuTimes::IoWait));
    return {busy, addCapped(busy, idle)};
}

} // namespace ProcStat
