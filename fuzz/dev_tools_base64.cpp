// Text typed into the developer tools' Base64 decoder.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/DevTools/DevTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    if (const auto decoded = DevTools::base64Decode(text)) {
        // What decodes encodes to Base64 that decodes to the same text.
        if (DevTools::base64Decode(DevTools::base64Encode(*decoded)) != decoded)
            std::abort();
    }
    return 0;
}
