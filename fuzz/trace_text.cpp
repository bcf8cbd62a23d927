// The trace page's answer: "key=value" lines that give the public address and its country.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/NetworkInfo/CountryFlag.h"
#include "Widgets/NetworkInfo/TraceText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto answer = TraceText::read(fuzzBytes(data, size));
    if (!answer)
        return 0;
    // Nothing read is ever empty: an empty value is no value.
    if ((answer->ip && answer->ip->isEmpty()) || (answer->loc && answer->loc->isEmpty()))
        std::abort();
    const QString flag = CountryFlag::flag(answer->loc);
    if (flag.isEmpty() || flag.size() > 4)
        std::abort();
    (void)CountryFlag::name(answer->loc);
    return 0;
}
