#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <unicode/locid.h>
#include <unicode/unistr.h>

// Texts and locales between Qt and ICU, and what ICU tells of a text's characters.
namespace IcuText {

icu::Locale icuLocale(const QLocale &locale);
QString fromIcu(const icu::UnicodeString &s);
icu::UnicodeString toIcu(const QString &s);

// The first `limit` user-perceived characters (a flag, a family emoji, a letter with its
// accents each count once), as ICU's root rules cut them.
QStringList graphemes(const QString &text, int limit);

} // namespace IcuText
