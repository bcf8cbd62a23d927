// A picked colour from the stored history ("#RRGGBB") and the texts shown for it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/ColorPicker/ColorInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    if (const auto color = ColorInfo::fromHex(text)) {
        const auto formats = color->formats();
        const auto hex = ColorInfo::hexFor(color->red, color->green, color->blue);
        // A colour read back must give the same seven-character code both ways.
        if (formats.size() != 6 || !hex || hex->size() != 7 || formats.first().value != *hex)
            std::abort();
    }
    return 0;
}
