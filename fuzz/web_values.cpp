// Date-times and decimal numbers as web services write them.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Support/IsoDate.h"
#include "Support/StrictNumber.h"

// Reads the input as a date-time under each of three fraction rules, then as a decimal and an
// integer. A date that parses must be valid and in UTC.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = QString::fromUtf8(bytes);
    for (auto fraction : {IsoDate::Fraction::Forbidden, IsoDate::Fraction::Required, IsoDate::Fraction::Allowed}) {
        // No date is a valid outcome. One with milliseconds left over skips the write-and-read
        // check below.
        const auto date = IsoDate::parse(text, fraction);
        if (date && (!date->isValid() || date->timeSpec() != Qt::UTC))
            std::abort();
        // Whole seconds written by us read back unchanged.
        if (date && date->time().msec() == 0 && IsoDate::parse(IsoDate::format(*date)) != date)
            std::abort();
    }
    (void)StrictNumber::parseDecimal(QByteArrayView(bytes));
    (void)StrictNumber::parseDecimal(QStringView(text));
    (void)StrictNumber::parseInteger(QByteArrayView(bytes));
    return 0;
}
