/*
 * Stores the chosen interface language and loads the translations for it at start. One table links
 * each language to its identifier and title, and serves both the menu and the reading of the
 * stored choice. apply() changes the setting and nothing on screen; installTranslators() reads it
 * back through current(), lists the languages wanted, lets catalogueFor() pick among the files
 * present, and installs the translators. relaunch() joins the two by writing the settings to disk
 * and starting a new process.
 */
#include "Support/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTranslator>
#include <QVariantMap>

#include "Platform/IcuText.h"
#include "Platform/UserDefaults.h"

namespace {

const QString languagesKey = QStringLiteral("AppleLanguages");

struct Entry
{
    AppLanguage language;
    // Written to the settings and compared as text, so a changed identifier may no longer match a
    // choice stored earlier.
    const char *id;
    const char *title; // the language's own name, never translated
};

// Declaration order is menu order and the order of both matching passes.
constexpr Entry entries[] = {
    {AppLanguage::system, "", nullptr},
    {AppLanguage::english, "en", "English"},
    {AppLanguage::italian, "it", "Italiano"},
    {AppLanguage::german, "de", "Deutsch"},
    {AppLanguage::french, "fr", "Français"},
    {AppLanguage::spanish, "es", "Español"},
    {AppLanguage::portugueseBrazil, "pt-BR", "Português (Brasil)"},
    {AppLanguage::dutch, "nl", "Nederlands"},
    {AppLanguage::swedish, "sv", "Svenska"},
    {AppLanguage::polish, "pl", "Polski"},
    {AppLanguage::russian, "ru", "Русский"},
    {AppLanguage::turkish, "tr", "Türkçe"},
};

// A value missing from the table falls back to the first entry, so `system` must stay first.
const Entry &entry(AppLanguage language)
{
    for (const Entry &e : entries)
        if (e.language == language)
            return e;
    return entries[0];
}

// "de_AT.UTF-8@euro" -> "de_AT"; "de-AT" -> "de_AT".
QString bareLocale(QString name)
{
    // section() returns the whole text when the separator is absent, so a name with no encoding
    // still loses its modifier: "ca@valencia" becomes "ca".
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.trimmed();
}

// Expects a name already cut by bareLocale(), which turns "C.UTF-8" into "C".
bool isCLocale(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// Splits at an underscore alone, so a hyphenated name must go through bareLocale() first: "pt_BR"
// gives "pt", but "pt-BR" would come back whole.
QString languagePart(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

// The catalogues in `directory`: tamsel_de.qm -> "de".
QStringList availableCatalogues(const QString &directory)
{
    QStringList names;
    const QString prefix = QStringLiteral("tamsel_");
    // The prefix has 7 characters and ".qm" has 3, so from the 15 of "tamsel_pt_BR.qm" the middle
    // 5 are kept: "pt_BR".
    for (const QString &file : QDir(directory).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        names.append(file.mid(prefix.size(), file.size() - prefix.size() - 3));
    // When several regional catalogues share a language, catalogueFor() takes the first, so the
    // order has to be fixed.
    names.sort();
    return names;
}

// Qt's own catalogue `prefix`_<catalogue>.qm, else the one of the bare language.
QTranslator *loadQtCatalogue(QCoreApplication &app, const QString &prefix, const QString &catalogue)
{
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(&app);
    for (const QString &name : {catalogue, languagePart(catalogue)})
        if (translator->load(prefix + name, directory, QString(), QStringLiteral(".qm")))
            return translator;
    // The application is its parent, so a translator that loaded nothing would otherwise stay
    // until the application ends.
    delete translator;
    return nullptr;
}

} // namespace

namespace AppLanguages {

QList<AppLanguage> allCases()
{
    QList<AppLanguage> cases;
    for (const Entry &e : entries)
        cases.append(e.language);
    return cases;
}

QString id(AppLanguage language)
{
    return QString::fromLatin1(entry(language).id);
}

std::optional<AppLanguage> fromId(const QString &id)
{
    // The text must match in full, unlike in match(): "de-AT" finds nothing here.
    for (const Entry &e : entries)
        if (id == QLatin1String(e.id))
            return e.language;
    return std::nullopt;
}

QString title(AppLanguage language)
{
    const Entry &e = entry(language);
    if (!e.title)
        return QCoreApplication::translate("AppLanguage", "System Default");
    // Titles hold letters outside Latin-1, as in "Русский", so they are read as UTF-8, while the
    // plain identifiers in id() are not.
    return QString::fromUtf8(e.title);
}

QVariantList menu()
{
    QVariantList list;
    for (AppLanguage language : allCases())
        list.append(QVariantMap{{QStringLiteral("id"), id(language)},
                                {QStringLiteral("title"), title(language)}});
    return list;
}

void apply(AppLanguage language, UserDefaults &defaults)
{
    const QString identifier = id(language);
    if (identifier.isEmpty())
        defaults.remove(languagesKey);
    else
        defaults.set(languagesKey, QVariantList{identifier});
}

void apply(AppLanguage language)
{
    apply(language, UserDefaults::standard());
}

AppLanguage match(const QStringList &identifiers)
{
    if (identifiers.isEmpty())
        return AppLanguage::system;
    const QString first = identifiers.first();
    // Exact matches are tried over the whole table before any prefix, so a longer identifier
    // cannot lose to a shorter one listed earlier.
    for (const Entry &e : entries)
        if (e.language != AppLanguage::system && first == QLatin1String(e.id))
            return e.language;
    // "de-AT" begins with "de" and gives German. "pt-PT" does not begin with "pt-BR", the one
    // Portuguese entry, and ends as `system`.
    for (const Entry &e : entries)
        if (e.language != AppLanguage::system && first.startsWith(QLatin1String(e.id)))
            return e.language;
    return AppLanguage::system;
}

AppLanguage current(const UserDefaults &defaults)
{
    return match(defaults.stringArray(languagesKey).value_or(QStringList()));
}

AppLanguage current()
{
    return current(UserDefaults::standard());
}

QStringList desktopLanguages(const std::function<QByteArray(const char *)> &environment)
{
    QString locale;
    // A variable set to empty text counts as unset: with LC_ALL empty and LANG "de_AT.UTF-8", the
    // locale is "de_AT".
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(environment(name));
        if (!locale.isEmpty())
            break;
    }
    locale = bareLocale(locale);
    if (isCLocale(locale))
        return {QStringLiteral("en")};
    QStringList languages;
    for (const QString &entry : QString::fromLocal8Bit(environment("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString language = bareLocale(entry);
        if (!isCLocale(language) && !languages.contains(language))
            languages.append(language);
    }
    // The locale closes the list unless LANGUAGE already named it: LANG "de_AT.UTF-8" with
    // LANGUAGE "fr:de" gives fr, de, de_AT.
    if (!languages.contains(locale))
        languages.append(locale);
    return languages;
}

QStringList desktopLanguages()
{
    return desktopLanguages([](const char *name) { return qgetenv(name); });
}

QString catalogueFor(const QStringList &languages, const QStringList &available)
{
    // All the tries are made for one language before the next is looked at, so a loose match for
    // an earlier choice beats an exact one for a later choice. With "pt_PT", "de" wanted and "de",
    // "pt_BR" available, the result is "pt_BR".
    for (const QString &entry : languages) {
        const QString name = bareLocale(entry);
        const QString language = languagePart(name);
        if (available.contains(name))
            return name;
        if (available.contains(language))
            return language;
        // English is the source language: its catalogue, if any, only gives plural forms.
        if (language == QLatin1String("en"))
            return QString();
        for (const QString &candidate : available)
            if (languagePart(candidate) == language)
                return candidate;
    }
    return QString();
}

QString installTranslators(QCoreApplication &app, const QString &directory)
{
    const AppLanguage language = current();
    // A chosen language stands alone in the list: if it has no catalogue, the desktop's languages
    // are not tried instead.
    const QStringList languages = language == AppLanguage::system ? desktopLanguages() : QStringList{id(language)};
    const QString catalogue = catalogueFor(languages, availableCatalogues(directory));
    if (language != AppLanguage::system) {
        // The chosen language in the desktop's region; a chosen region (pt-BR) wins.
        const QString name = bareLocale(id(language));
        const QString region = QLocale::territoryToCode(QLocale::system().territory());
        // German chosen on a desktop set to Austria gives "de_AT"; "pt_BR" keeps its own region;
        // with no territory code the bare "de" is used.
        QLocale::setDefault(QLocale(name.contains(QLatin1Char('_')) || region.isEmpty() ? name : name + QLatin1Char('_') + region));
        // ICU calls that take no locale follow it too, not the environment's.
        UErrorCode status = U_ZERO_ERROR;
        // QLocale() returns the default set just above, so this has to come after it.
        icu::Locale::setDefault(IcuText::icuLocale(QLocale()), status);
    }
    // Checked after the locale is set, so dates and numbers follow the chosen language even when
    // it has no catalogue.
    if (catalogue.isEmpty())
        return QString();

    // A Qt catalogue that cannot be found is skipped and does not keep the application's own from
    // loading.
    for (const QString &prefix : {QStringLiteral("qtbase_"), QStringLiteral("qtdeclarative_")})
        if (QTranslator *qt = loadQtCatalogue(app, prefix, catalogue))
            QCoreApplication::installTranslator(qt);
    auto *own = new QTranslator(&app);
    if (!own->load(QStringLiteral("tamsel_") + catalogue, directory, QString(), QStringLiteral(".qm"))) {
        delete own;
        return QString();
    }
    // Qt searches the translator installed last first, so the application's texts take precedence
    // over Qt's.
    QCoreApplication::installTranslator(own);
    return own->filePath();
}

void relaunch()
{
    static bool asked = false;
    // A second call before the quit would connect a second handler and start two new instances.
    if (asked)
        return;
    asked = true;
    // The new instance reads the settings files at once: the language just chosen (and any
    // other recent change) must be on disk before it starts.
    UserDefaults::flushAll();
    QCoreApplication *app = QCoreApplication::instance();
    const QString program = QCoreApplication::applicationFilePath();
    // The first argument is the program's own name, which startDetached() receives separately.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Started only once this one is quitting and has given up its single-instance name (the
    // first thing done on the way out): started earlier, the new instance could find the name
    // still held, hand its start over to this one and end with it, leaving nothing running.
    QObject::connect(
        app, &QCoreApplication::aboutToQuit, app,
        [program, arguments] {
            // Settings may have changed again between the request and the quit, so they are
            // written once more before the new process reads them.
            UserDefaults::flushAll();
            QProcess::startDetached(program, arguments);
        },
        Qt::SingleShotConnection);
    // Queued, so the caller finishes its own work and the quit runs from the event loop.
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace AppLanguages
