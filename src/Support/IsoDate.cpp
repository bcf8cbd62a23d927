/*
 * Parses by fixed position: the first 19 characters hold the date and time, then a cursor walks
 * the fraction, if there is one, and the mandatory zone, and must land exactly on the end of the
 * text. Each failed check returns nothing; a success comes out in UTC, whatever offset was
 * written.
 */
#include "Support/IsoDate.h"

namespace IsoDate {

namespace {

// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> digits(QStringView text, qsizetype pos, int count)
{
    // Checked before any character is read, so parse() may ask for positions beyond the end of a
    // short text.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool at(QStringView text, qsizetype pos, char16_t c)
{
    return pos < text.size() && text[pos].unicode() == c;
}

} // namespace

std::optional<QDateTime> parse(QStringView text, Fraction fraction)
{
    // yyyy-MM-ddTHH:mm:ss
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !at(text, 4, u'-')
        || !at(text, 7, u'-') || !at(text, 10, u'T') || !at(text, 13, u':') || !at(text, 16, u':'))
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // QTime stops at second 59, so a leap second such as 23:59:60 is refused here too.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    qsizetype pos = 19;
    int millis = 0;
    if (at(text, pos, u'.')) {
        if (fraction == Fraction::Forbidden)
            return std::nullopt;
        ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && text[pos].unicode() >= u'0' && text[pos].unicode() <= u'9') {
            // Digits after the third are consumed but cut off, not rounded: .1239 gives 123.
            if (pos - start < 3)
                millis = millis * 10 + (text[pos].unicode() - u'0');
            ++pos;
        }
        const qsizetype count = pos - start;
        if (count == 0)
            return std::nullopt;
        // Scales a short fraction up to milliseconds: .5 was read as 5 and becomes 500.
        for (qsizetype i = count; i < 3; ++i)
            millis *= 10;
    } else if (fraction == Fraction::Required) {
        return std::nullopt;
    }

    int offsetSeconds = 0;
    if (at(text, pos, u'Z')) {
        ++pos;
    } else if (at(text, pos, u'+') || at(text, pos, u'-')) {
        const int sign = at(text, pos, u'-') ? -1 : 1;
        const auto offsetHours = digits(text, pos + 1, 2);
        const auto offsetMinutes = digits(text, pos + 4, 2);
        if (!offsetHours || !offsetMinutes || !at(text, pos + 3, u':') || *offsetHours > 23
            || *offsetMinutes > 59)
            return std::nullopt;
        // The sign covers the minutes as well: -02:30 gives -9000.
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
        pos += 6;
    } else {
        return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;

    // At most 999 ms are added to a whole second, so the time cannot wrap past midnight and leave
    // the date behind.
    QDateTime result(date, time.addMSecs(millis), Qt::OffsetFromUTC, offsetSeconds);
    if (!result.isValid())
        return std::nullopt;
    return result.toUTC();
}

QString format(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace IsoDate
