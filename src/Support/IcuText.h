#pragma once

#include <QLocale>
#include <QString>

#include <unicode/locid.h>
#include <unicode/unistr.h>

// Moving text and locales between Qt and ICU.
namespace IcuText {

QString toQString(const icu::UnicodeString &s);
icu::UnicodeString toIcu(const QString &s);
// The ICU locale of a Qt locale; the C locale formats as en_US_POSIX.
icu::Locale locale(const QLocale &locale = QLocale());

} // namespace IcuText
