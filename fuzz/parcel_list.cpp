// The Parcel service's list of the user's deliveries, as its server sent it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Deliveries/ParcelAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto list = ParcelAnswers::readList(fuzzBytes(data, size));
    if (!list || !list->deliveries)
        return 0;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1714730400, QTimeZone::utc());
    for (const ParcelDelivery &d : *list->deliveries) {
        // Every delivery gets a row title and one line, whatever its dates.
        if (d.summary(now, QTimeZone::utc(), QLocale::c()).isEmpty())
            std::abort();
        if (!d.id().contains(QLatin1Char('|')))
            std::abort();
    }
    return 0;
}
