// /proc/meminfo, a zram device's mm_stat and /proc/pressure/memory.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/MemInfo.h"

// Reads the same bytes as all three texts, and aborts when used memory exceeds the total or its
// fraction leaves 0 to 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzzBytes(data, size);
    QList<quint64> zram;
    // Without a zram figure the list stays empty, and use() still runs.
    if (const auto used = MemInfoText::parseZramUsed(text))
        zram.append(*used);
    if (const auto use = MemInfoText::use(MemInfoText::parse(text), zram)) {
        if (use->used > use->total)
            std::abort();
        if (const auto fraction = use->fraction(); fraction && (*fraction < 0 || *fraction > 1))
            std::abort();
    }
    (void)MemInfoText::pressureKey(MemInfoText::parsePressure(text));
    return 0;
}
