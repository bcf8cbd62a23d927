// The public-holiday service's answer: an array of {"date", "localName", "name", "global"}.
#include <QSet>

#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Holidays/HolidayAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto holidays = HolidayAnswer::parse(fuzzBytes(data, size));
    if (!holidays)
        return 0;
    // What is kept is a subsequence with one holiday per date and none marked regional.
    const auto kept = HolidayAnswer::keep(*holidays);
    QSet<QString> dates;
    for (const auto &h : kept) {
        if (h.global == false || dates.contains(h.date))
            std::abort();
        dates.insert(h.date);
        if (const auto day = HolidayAnswer::day(h.date); day && !day->isValid())
            std::abort();
    }
    if (kept.size() > holidays->size())
        std::abort();
    return 0;
}
