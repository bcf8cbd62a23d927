// The forecast service's "complete" answer, condensed into a snapshot.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Weather/Forecast.h"

// Decodes the input into forecast entries and condenses them for one fixed place, aborting when
// the snapshot holds more than 7 hours or 4 days.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto entries = Forecast::decode(fuzzBytes(data, size));
    if (!entries || entries->isEmpty())
        return 0;
    // A fixed time lets a failing input fail again later.
    static const QDateTime now(QDate(2024, 6, 21), QTime(9, 0), QTimeZone::utc());
    const WeatherSnapshot snapshot =
        Forecast::snapshot({QStringLiteral("Milan"), 45.4642, 9.19, QTimeZone("Europe/Rome")}, *entries, now);
    if (snapshot.hours.size() > 7 || snapshot.days.size() > 4)
        std::abort();
    return 0;
}
