/*
 * Reads outside text as a number in two steps: a scan of the characters decides whether the shape
 * is allowed, then std::from_chars converts it and checks the range. The QStringView versions
 * narrow the text to bytes and pass it to the QByteArrayView versions, so one set of rules serves
 * both. Text that fails either step gives nullopt.
 */
#include "Support/StrictNumber.h"

#include <QByteArray>
#include <QString>

#include <charconv>
#include <cmath>

namespace StrictNumber {

namespace {

// The shape is checked by hand because from_chars alone would also take "1e5", "inf", ".5" and
// "5.". A digit must come first after the optional minus, so empty text and "-" fail.
bool isPlainDecimal(QByteArrayView text, bool allowPoint)
{
    qsizetype pos = 0;
    if (pos < text.size() && text[pos] == '-')
        ++pos;
    qsizetype intDigits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        ++pos;
        ++intDigits;
    }
    if (intDigits == 0)
        return false;
    if (allowPoint && pos < text.size() && text[pos] == '.') {
        ++pos;
        qsizetype fracDigits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            ++pos;
            ++fracDigits;
        }
        if (fracDigits == 0)
            return false;
    }
    return pos == text.size();
}

} // namespace

std::optional<double> parseDecimal(QByteArrayView text)
{
    if (!isPlainDecimal(text, true))
        return std::nullopt;
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(QStringView text)
{
    // Anything outside ASCII cannot be part of a plain number; toLatin1 would turn it into '?'.
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const QByteArray latin = text.toLatin1();
    return parseDecimal(QByteArrayView(latin));
}

std::optional<qint64> parseInteger(QByteArrayView text)
{
    if (!isPlainDecimal(text, false))
        return std::nullopt;
    qint64 value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // 9223372036854775808 has the right shape but is one past the largest qint64, so it ends here
    // with an error code.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const QByteArray latin = text.toLatin1();
    return parseInteger(QByteArrayView(latin));
}

} // namespace StrictNumber
