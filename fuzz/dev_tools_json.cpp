// Text typed into the developer tools' JSON formatter.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/DevTools/DevTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    if (const auto written = DevTools::formatJson(text)) {
        // The written form is itself one JSON value.
        if (written->isEmpty() || !DevTools::formatJson(*written))
            std::abort();
    }
    return 0;
}
