// Text typed into the developer tools' Unix time field.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/DevTools/DevTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    if (const auto instant = DevTools::parseUnixTime(text)) {
        const int year = instant->toUTC().date().year();
        if (!instant->isValid() || year < 1 || year > 9999)
            std::abort();
    }
    return 0;
}
