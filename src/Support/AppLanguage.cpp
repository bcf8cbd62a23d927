#include "Support/AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTranslator>
#include <QVariantMap>

#include "Platform/UserDefaults.h"

namespace {

const QString languagesKey = QStringLiteral("AppleLanguages");

struct Entry
{
    AppLanguage language;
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

const Entry &entry(AppLanguage language)
{
    for (const Entry &e : entries)
        if (e.language == language)
            return e;
    return entries[0];
}

// Loads the first of prefix_<language>.qm along the languages (each also tried without its
// region: pt_BR, then pt). Qt's locale-based lookup is not used because it may put the bare
// language before the regional one.
QTranslator *loadFirst(QCoreApplication &app, const QStringList &languages,
                              const QString &prefix, const QString &directory)
{
    auto *translator = new QTranslator(&app);
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (translator->load(prefix + language, directory, QStringLiteral("_"), QStringLiteral(".qm")))
            return translator;
    }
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
    for (const Entry &e : entries)
        if (e.language != AppLanguage::system && first == QLatin1String(e.id))
            return e.language;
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

QString installTranslators(QCoreApplication &app, const QString &directory)
{
    const AppLanguage language = current();
    const QStringList languages =
        language == AppLanguage::system ? QLocale::system().uiLanguages() : QStringList{id(language)};

    if (QTranslator *qt = loadFirst(app, languages, QStringLiteral("qtbase_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    QTranslator *own = loadFirst(app, languages, QStringLiteral("tamsel_"), directory);
    if (!own)
        return QString();
    QCoreApplication::installTranslator(own);
    return own->filePath();
}

void relaunch()
{
    // The new instance reads the settings files at once: the language just chosen (and any
    // other recent change) must be on disk before it starts.
    UserDefaults::flushAll();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace AppLanguages
