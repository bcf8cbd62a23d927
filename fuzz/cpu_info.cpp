// /proc/cpuinfo, a kernel CPU list, a graphics card's busy percent and /proc/uptime.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/CpuInfo.h"

// Gives the same bytes to four independent parsers and aborts when an accepted value is out of
// bounds. A parser may refuse the input; only what it returns is checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzzBytes(data, size);
    if (CpuInfo::parseModelName(text).size() > 256)
        std::abort();
    if (const auto cpus = CpuInfo::parseCpuList(text); cpus && cpus->size() > 8192)
        std::abort();
    if (const auto busy = CpuInfo::parseBusyPercent(text); busy && (*busy < 0 || *busy > 1))
        std::abort();
    if (const auto up = CpuInfo::parseUptime(text); up && (!std::isfinite(*up) || *up < 0))
        std::abort();
    return 0;
}
