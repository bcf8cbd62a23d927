// The stored drinks log (a hand-edited settings file): [{"date", "kind"}, …].
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Drinks/DrinkEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto decoded = DrinkEntries::decode(fuzzBytes(data, size));
    // Every entry read is written and read back unchanged.
    const auto written = DrinkEntries::encode(decoded.entries);
    if (!written)
        std::abort();
    const auto again = DrinkEntries::decode(*written);
    if (again.dropped || again.entries != decoded.entries)
        std::abort();
    return 0;
}
