// /proc/net/dev: the byte counters of every interface.
#include "FuzzSupport.h"
#include "Platform/NetDev.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)NetDev::parse(fuzzBytes(data, size));
    return 0;
}
