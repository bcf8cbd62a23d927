#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class QCoreApplication;
class UserDefaults;

// The interface languages the application offers, in menu order. `system` follows the
// desktop's own language settings.
enum class AppLanguage {
    system,
    english,
    italian,
    german,
    french,
    spanish,
    portugueseBrazil,
    dutch,
    swedish,
    polish,
    russian,
    turkish,
};

// The chosen language is kept as a one-entry list under "AppleLanguages" in the application's
// own settings (the key earlier versions used) and takes effect at the next start, when
// installTranslators() loads the translations for it.
namespace AppLanguages {

QList<AppLanguage> allCases();

// The language identifier ("pt-BR"); empty for `system`.
QString id(AppLanguage language);
// The case whose identifier is exactly that text.
std::optional<AppLanguage> fromId(const QString &id);
// The name shown in the language menu: the language's own name, or the localized
// "System Default".
QString title(AppLanguage language);
// Every language as {id, title}, in menu order, for views.
QVariantList menu();

// Records the language for the next start; `system` removes the entry.
void apply(AppLanguage language, UserDefaults &defaults);
void apply(AppLanguage language);
// The recorded language: the first entry of the stored list, matched exactly, else by the
// first offered identifier that is a prefix of it; anything else (no entry, another shape, an
// unknown language) is `system`. The desktop's own language settings are not looked at.
AppLanguage current(const UserDefaults &defaults);
AppLanguage current();
// The same rule over a list of identifiers.
AppLanguage match(const QStringList &identifiers);

// The desktop's languages in order of preference, as gettext reads them: the colon-separated
// LANGUAGE list, then the locale of LC_ALL, else LC_MESSAGES, else LANG, each without its
// encoding and modifier ("de_AT"). LANGUAGE does not count under the C locale, which is English.
QStringList desktopLanguages(const std::function<QByteArray(const char *)> &environment);
QStringList desktopLanguages();

// The catalogue, among `available` ("de", "pt_BR", ...), for the first of `languages` that the
// application speaks: the regional one ("de-AT" -> "de_AT"), else the language's own ("de"),
// else any regional one of the language ("pt" -> "pt_BR"). English, the source language, stops
// the search, with its own catalogue (plural forms only) when there is one; a list with no
// language offered gives an empty result.
QString catalogueFor(const QStringList &languages, const QStringList &available);

// Loads the translations for the recorded language, or the desktop's languages for `system`,
// into the application: the file tamsel_<catalogue>.qm in `directory`, and Qt's own for its
// standard texts in the same language. A recorded language also becomes the default locale
// (in the desktop's region), so dates and numbers read in it too. Call once at start, before
// any view is built. Returns the path of the application's translation file, empty when there
// is none for the language.
QString installTranslators(QCoreApplication &app, const QString &directory = QStringLiteral(":/i18n"));

// Quits this instance and, on its way out, starts a new one with the same arguments. The new
// one starts after whatever was connected to aboutToQuit before this call (the single-instance
// name's release among them).
void relaunch();

} // namespace AppLanguages
