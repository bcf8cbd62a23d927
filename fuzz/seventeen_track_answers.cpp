// The tracking service's answers to "gettrackinfo" and "register".
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Deliveries/SeventeenTrackAnswers.h"

// Reads the same bytes as both answers, and for accepted results with track info also works out
// the state and each event's short date. UTC and the C locale keep the machine's own settings out
// of the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    if (const auto answer = SeventeenTrackAnswers::readTrackInfo(bytes)) {
        for (const auto &result : answer->accepted) {
            if (!result.trackInfo)
                continue;
            SeventeenTrackAnswers::state(result.trackInfo->status);
            for (const auto &event : result.trackInfo->firstProviderEvents)
                SeventeenTrackAnswers::shortDate(event.timeIso, QTimeZone::utc(), QLocale::c());
        }
    }
    SeventeenTrackAnswers::readRegister(bytes);
    return 0;
}
