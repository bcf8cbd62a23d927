/*
 * Copies UTF-16 code units straight across, since both libraries store text that way, and maps
 * locales through their BCP 47 tags.
 */
#include "Support/IcuText.h"

namespace IcuText {

QString toQString(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

icu::UnicodeString toIcu(const QString &s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size()));
}

icu::Locale locale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US_POSIX");
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale l = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    // A tag ICU rejects falls back to Qt's own name, such as de_DE.
    return U_SUCCESS(status) ? l : icu::Locale(locale.name().toLatin1().constData());
}

} // namespace IcuText
