// /proc/<pid>/stat: one process's record; its name may hold anything but NUL.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/ProcPidStat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto stat = ProcPidStat::parse(fuzzBytes(data, size))) {
        if (stat->pid < 1 || stat->name.size() > 256)
            std::abort();
    }
    return 0;
}
