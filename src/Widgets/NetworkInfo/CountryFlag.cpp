/*
 * Turns an optional country code into an emoji or a localised name, holding no state. The two
 * differ on unusable input: flag() falls back to the globe, while name() gives nothing so that a
 * caller can leave the name out.
 */
#include "Widgets/NetworkInfo/CountryFlag.h"

#include "Support/DateFormats.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace CountryFlag {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

QString globe()
{
    return QString::fromUcs4(U"\U0001F310");
}

QString flag(const std::optional<QString> &code)
{
    if (!code || code->size() != 2 || !isAsciiLetter(code->at(0)) || !isAsciiLetter(code->at(1)))
        return globe();
    const QString upper = code->toUpper();
    // The indicators run in alphabetical order from U+1F1E6 for A: "IT" has offsets 8 and 19,
    // giving U+1F1EE and U+1F1F9.
    const char32_t indicators[] = {U'\U0001F1E6' + (upper[0].unicode() - u'A'),
                                   U'\U0001F1E6' + (upper[1].unicode() - u'A')};
    return QString::fromUcs4(indicators, 2);
}

std::optional<QString> name(const std::optional<QString> &code, const QLocale &locale)
{
    if (!code || code->isEmpty() || code->size() > 3)
        return std::nullopt;
    for (const QChar c : *code) {
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return std::nullopt;
    }
    const QByteArray region = code->toUpper().toLatin1();
    const icu::Locale place("", region.constData());
    icu::UnicodeString shown;
    place.getDisplayCountry(DateFormats::icuLocale(locale), shown);
    const QString text = DateFormats::fromIcu(shown);
    // ICU hands back the code itself for a region it cannot name, so an echo counts as no name.
    if (text.isEmpty() || text.compare(QString::fromLatin1(region), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return text;
}

} // namespace CountryFlag
