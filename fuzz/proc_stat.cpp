// /proc/stat: the processor time counters.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/ProcStat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzzBytes(data, size);
    const auto ticks = ProcStat::parse(text);
    if (!ticks)
        return 0;
    // Any two readings, in either order: busy never exceeds the total, a load stays in 0...1.
    const CpuTimes &other = ticks->cores.isEmpty() ? CpuTimes() : ticks->cores.constFirst();
    for (const CpuAdvance a : {ProcStat::advance(ticks->total, other), ProcStat::advance(other, ticks->total)}) {
        if (a.busy > a.total)
            std::abort();
        if (const auto load = a.load(); load && (*load < 0 || *load > 1))
            std::abort();
    }
    return 0;
}
