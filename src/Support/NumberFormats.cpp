/*
 * Formats numbers through ICU for a Qt locale. Each public function builds a formatter with its
 * own notation, unit or precision and passes the result to finish(), which turns a failure into an
 * empty string. The callers then fall back to plain digits, return nullopt or hand the empty
 * string on.
 */
#include "Support/NumberFormats.h"

#include <cmath>

#include <unicode/currunit.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include "Support/DateFormats.h"

namespace NumberFormats {

namespace {

namespace number = icu::number;

QString finish(const number::FormattedNumber &formatted, UErrorCode status)
{
    // Text is read only when no error is recorded so far; toString() can still report one of its
    // own.
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString text = formatted.toString(status);
    return U_SUCCESS(status) ? DateFormats::fromIcu(text) : QString();
}

} // namespace

QString compact(qint64 value, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = number::NumberFormatter::withLocale(DateFormats::icuLocale(locale))
                               .notation(number::Notation::compactShort())
                               .precision(number::Precision::minMaxFraction(0, 1));
    const QString text = finish(formatter.formatInt(value, status), status);
    // The fallback is the full number in plain digits, without grouping or locale.
    return text.isEmpty() ? QString::number(value) : text;
}

std::optional<QString> currency(double amount, const QString &code,
                                std::optional<int> fractionDigits, const QLocale &locale)
{
    if (!std::isfinite(amount) || code.size() != 3)
        return std::nullopt;
    // isLetter() alone would accept letters of other scripts, hence the ASCII limit. Lower case
    // passes, as the code is upper-cased below: "usd" becomes "USD".
    for (QChar c : code) {
        if (c.unicode() > 0x7F || !c.isLetter())
            return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::u16string iso = code.toUpper().toStdU16String();
    const icu::CurrencyUnit unit(iso.c_str(), status);
    if (U_FAILURE(status))
        return std::nullopt;
    auto formatter = number::NumberFormatter::withLocale(DateFormats::icuLocale(locale)).unit(unit);
    // Replaces the currency's own digit count: 3 US dollars with 0 digits reads "$3" instead of
    // "$3.00".
    if (fractionDigits)
        formatter = formatter.precision(number::Precision::fixedFraction(*fractionDigits));
    const QString text = finish(formatter.formatDouble(amount, status), status);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString decimal(double amount, int maxFractionDigits, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = number::NumberFormatter::withLocale(DateFormats::icuLocale(locale))
                               .precision(number::Precision::minMaxFraction(0, maxFractionDigits));
    const QString text = finish(formatter.formatDouble(amount, status), status);
    // This fallback ignores the locale and maxFractionDigits; QString::number() gives up to six
    // significant digits.
    return text.isEmpty() ? QString::number(amount) : text;
}

QString signedPercent(double percent, int fractionDigits, const QLocale &locale)
{
    if (!std::isfinite(percent))
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The percent unit adds the sign without scaling, so 1.3 reads as 1.3 percent and not 130.
    const auto formatter = number::NumberFormatter::withLocale(DateFormats::icuLocale(locale))
                               .unit(icu::MeasureUnit::getPercent())
                               .sign(UNUM_SIGN_ALWAYS)
                               .precision(number::Precision::fixedFraction(fractionDigits));
    return finish(formatter.formatDouble(percent, status), status);
}

} // namespace NumberFormats
