/*
 * Carries locales and strings between Qt and ICU and splits text with ICU's break iterator. Both
 * sides store UTF-16, so strings cross as plain units and an offset found by ICU fits the QString
 * unchanged.
 */
#include "Platform/IcuText.h"

#include <unicode/brkiter.h>

#include <memory>

namespace IcuText {

icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US_POSIX");
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale l = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    // A tag that ICU rejects falls back to the underscore name, such as de_DE.
    return U_SUCCESS(status) ? l : icu::Locale(locale.name().toLatin1().constData());
}

QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

icu::UnicodeString toIcu(const QString &s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

QStringList graphemes(const QString &text, int limit)
{
    QStringList out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it)
        return out;
    // Kept in a variable because the iterator refers to this string until the loop ends.
    const icu::UnicodeString unicode = toIcu(text);
    it->setText(unicode);
    int32_t start = it->first();
    // For "e", a combining accent and "x", the boundaries 0, 2, 3 give two pieces.
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE && out.size() < limit; end = it->next()) {
        // ICU and Qt both count UTF-16 units.
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

} // namespace IcuText
