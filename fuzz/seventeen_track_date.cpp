// An event or delivery time as the tracking service wrote it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Deliveries/SeventeenTrackAnswers.h"
#include "Support/IsoDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const std::optional<QString> shown = SeventeenTrackAnswers::shortDate(text, QTimeZone::utc(), QLocale::c());
    if (text.isEmpty() != !shown.has_value())
        std::abort();
    // A text that is no full time is cut, never split inside a character.
    if (shown && !IsoDate::parse(text)) {
        if (!text.startsWith(*shown) || (!shown->isEmpty() && shown->back().isHighSurrogate()))
            std::abort();
    }
    return 0;
}
