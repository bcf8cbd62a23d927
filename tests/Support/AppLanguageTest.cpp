/*
 * Checks the path from a stored language choice to translated text. AppLanguages::apply() writes
 * the choice to the user defaults, current() reads it back, and installTranslators() loads the
 * matching catalogue. The rules for the desktop's languages and for picking a catalogue are tested
 * apart, on plain tables that need no process state. Defaults, installed translators and the
 * default locale are shared by the whole process, so tests that store a choice begin with a
 * TempConfig and those that install translators end with uninstallTranslators(). The last test
 * follows a relaunch through a separate probe program and its log.
 */
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <string_view>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Support/AppLanguage.h"
#include "harness/PrivateBus.h"
#include "harness/TempConfig.h"

namespace {

// The tests read and write this key directly, to check the stored form and to store values that
// apply() would not write.
const QString key = QStringLiteral("AppleLanguages");

// installTranslators() changes the whole process: undo it for the next test.
void uninstallTranslators()
{
    // Finds the translators as direct children of the application. The loop walks the returned
    // list, so deleting a child does not disturb it.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Installing also changes the default locale; left alone, later tests would format dates and
    // numbers in the last chosen language.
    QLocale::setDefault(QLocale::system());
}

} // namespace

TEST(AppLanguage, ApplyRecordsTheChoiceThatCurrentReadsBack)
{
    TempConfig config;
    UserDefaults &defaults = UserDefaults::standard();
    const QList<AppLanguage> all = AppLanguages::allCases();
    // The count includes the system entry. The menu checks below use fixed positions, so a
    // language added in the middle shifts them.
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(all.first(), AppLanguage::system);
    EXPECT_EQ(all.last(), AppLanguage::turkish);

    for (AppLanguage language : all) {
        AppLanguages::apply(language);
        // Following the system is stored as a missing key, not as an empty list or a special id.
        if (language == AppLanguage::system) {
            EXPECT_FALSE(defaults.contains(key));
        } else {
            EXPECT_EQ(defaults.stringArray(key), QStringList{AppLanguages::id(language)});
            EXPECT_EQ(AppLanguages::fromId(AppLanguages::id(language)), language);
        }
        EXPECT_EQ(AppLanguages::current(), language) << AppLanguages::id(language).toStdString();
    }

    // The stored id has a hyphen, while the catalogue file of the same language is named with an
    // underscore, tamsel_pt_BR.qm.
    AppLanguages::apply(AppLanguage::portugueseBrazil);
    EXPECT_EQ(defaults.stringArray(key), QStringList{QStringLiteral("pt-BR")});
    // The choice survives a restart: the file is read back from disk.
    UserDefaults::resetAll();
    EXPECT_EQ(AppLanguages::current(), AppLanguage::portugueseBrazil);

    const QVariantList menu = AppLanguages::menu();
    ASSERT_EQ(menu.size(), 12);
    EXPECT_EQ(menu[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("System Default"));
    EXPECT_EQ(menu[0].toMap().value(QStringLiteral("id")).toString(), QString());
    EXPECT_EQ(menu[6].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(menu[10].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Русский"));
}

// Only the first list entry counts: "zh-Hans, de" gives the system, although German comes second.
// A region may be dropped, so "de-CH" finds German, but is not added, so "pt" does not find
// "pt-BR". Case matters, and a bare string or a first entry that is a number counts as no choice.
TEST(AppLanguage, StoredValuesMatchExactlyThenByPrefixElseSystem)
{
    TempConfig config;
    UserDefaults &defaults = UserDefaults::standard();
    struct Case
    {
        QVariant stored; // invalid: key missing
        AppLanguage expected;
    };
    // An empty list is still a valid QVariant, so it is stored as such; only the invalid
    // QVariant() stands for a missing key.
    auto list = [](std::initializer_list<const char *> ids) {
        QVariantList l;
        for (const char *id : ids)
            l.append(QString::fromLatin1(id));
        return QVariant(l);
    };
    const Case cases[] = {
        {QVariant(), AppLanguage::system},
        {list({"de-CH", "en"}), AppLanguage::german},
        {list({"en-GB"}), AppLanguage::english},
        {list({"es-419"}), AppLanguage::spanish},
        {list({"pt-BR"}), AppLanguage::portugueseBrazil},
        {list({"pt"}), AppLanguage::system},
        {list({"pt-PT"}), AppLanguage::system},
        {list({"zh-Hans", "de"}), AppLanguage::system},
        {list({"DE"}), AppLanguage::system},
        {list({}), AppLanguage::system},
        {QVariant(QStringLiteral("de")), AppLanguage::system},
        {QVariant(QVariantList{qint64(5), QStringLiteral("de")}), AppLanguage::system},
    };
    for (const Case &c : cases) {
        // All cases share one store, so the missing-key case has to remove what the case before it
        // left.
        if (c.stored.isValid())
            ASSERT_TRUE(defaults.set(key, c.stored));
        else
            defaults.remove(key);
        EXPECT_EQ(AppLanguages::current(), c.expected) << c.stored.toString().toStdString() << " "
                                                       << c.stored.toStringList().join(',').toStdString();
    }

    // The desktop's own language settings do not count as a choice.
    defaults.remove(key);
    qputenv("LANGUAGE", "de");
    qputenv("LC_ALL", "de_DE.UTF-8");
    // An EXPECT lets the test go on after a failure, so the variables are still unset for the
    // tests that follow.
    EXPECT_EQ(AppLanguages::current(), AppLanguage::system);
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
}

TEST(AppLanguage, TranslationsOfTheChosenLanguageAreLoadedAtStart)
{
    TempConfig config;
    QTemporaryDir translations;
    // An empty but valid translation file: just the file signature.
    const QByteArray signature("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16);
    // Both Portuguese files exist, so the Brazilian choice must pick the more exact one. English
    // and French have none, which gives the cases without a result.
    for (const char *name : {"tamsel_de.qm", "tamsel_pt_BR.qm", "tamsel_pt.qm", "tamsel_it.qm"}) {
        QFile file(translations.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(signature);
    }
    struct Case
    {
        AppLanguage chosen;
        const char *file; // expected, "" for none
    };
    const Case cases[] = {
        {AppLanguage::german, "tamsel_de.qm"},
        {AppLanguage::portugueseBrazil, "tamsel_pt_BR.qm"},
        {AppLanguage::italian, "tamsel_it.qm"},
        {AppLanguage::english, ""},
        {AppLanguage::french, ""},
    };
    // Only the returned path is compared here, so one cleanup after the last installation is
    // enough.
    for (const Case &c : cases) {
        AppLanguages::apply(c.chosen);
        const QString loaded = AppLanguages::installTranslators(*QCoreApplication::instance(), translations.path());
        EXPECT_EQ(QFileInfo(loaded).fileName(), QLatin1String(c.file)) << AppLanguages::id(c.chosen).toStdString();
    }

    // A regional variant falls back to the language's own file.
    UserDefaults::standard().set(key, QVariantList{QStringLiteral("de-AT")});
    EXPECT_EQ(QFileInfo(AppLanguages::installTranslators(*QCoreApplication::instance(), translations.path())).fileName(),
              QStringLiteral("tamsel_de.qm"));
    uninstallTranslators();
}

// LC_ALL goes before LC_MESSAGES, and that before LANG; the entries of LANGUAGE come ahead of the
// locale so found. Encoding and modifier are cut off, and empty or repeated entries dropped:
// "sv::de_DE:sv" with LANG "de_DE.UTF-8" gives just sv and de_DE.
TEST(AppLanguage, TheDesktopsLanguagesComeFromTheEnvironmentAsGettextReadsThem)
{
    struct Case
    {
        const char *language, *lcAll, *lcMessages, *lang;
        QStringList expected;
    };
    const auto list = [](const char *joined) { return QString::fromLatin1(joined).split(QLatin1Char(' ')); };
    const Case cases[] = {
        {"", "", "", "de_AT.UTF-8", list("de_AT")},
        {"", "", "ru_RU.UTF-8", "de_DE.UTF-8", list("ru_RU")},
        {"", "pt_BR.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", list("pt_BR")},
        {"sv:de_DE", "", "", "fr_FR.UTF-8", list("sv de_DE fr_FR")},
        {"sv::de_DE:sv", "", "", "de_DE.UTF-8", list("sv de_DE")},
        {"", "", "", "sr_RS.UTF-8@latin", list("sr_RS")},
        // Under the C locale gettext ignores LANGUAGE: the texts are the source's own.
        {"de", "C", "", "de_DE.UTF-8", list("en")},
        {"de", "", "", "POSIX", list("en")},
        {"de", "", "", "", list("en")},
        {"", "C.UTF-8", "", "", list("en")},
    };
    for (const Case &c : cases) {
        // Stands in for the real environment, so the process's own variables are neither read nor
        // changed. The string_view makes == compare the text instead of the pointers; a name other
        // than the first three gets the LANG value.
        const auto environment = [&](const char *name) -> QByteArray {
            const std::string_view n(name);
            return n == "LANGUAGE" ? c.language : n == "LC_ALL" ? c.lcAll : n == "LC_MESSAGES" ? c.lcMessages
                                                                                               : c.lang;
        };
        EXPECT_EQ(AppLanguages::desktopLanguages(environment), c.expected)
            << c.language << " / " << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
}

// Languages are tried in the user's order, with hyphen and underscore treated alike. Another
// region of the same language will do: "pt_PT" takes pt_BR, and "ja fi ru_UA" passes over two
// unknown languages to reach ru.
TEST(AppLanguage, TheFirstLanguageTheApplicationSpeaksChoosesTheCatalogue)
{
    const QStringList available{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("pt_BR"),
                                QStringLiteral("ru")};
    struct Case
    {
        QStringList languages;
        const char *expected;
    };
    // Splitting an empty text would give a list with one empty entry, so the case without
    // languages uses QStringList() instead.
    const auto list = [](const char *joined) { return QString::fromLatin1(joined).split(QLatin1Char(' ')); };
    const Case cases[] = {
        {list("de-AT"), "de"},
        {list("pt_PT"), "pt_BR"},
        {list("pt-BR"), "pt_BR"},
        {list("ja fi ru_UA"), "ru"},
        // English first: the user reads English even with a German catalogue further down the list.
        {list("en_GB de"), "en"},
        {list("ja"), ""},
        {QStringList(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppLanguages::catalogueFor(c.languages, available), QLatin1String(c.expected))
            << c.languages.join(',').toStdString();
    // English ends the search even without a catalogue of its own: the result is empty, not "de",
    // and the source texts remain.
    EXPECT_EQ(AppLanguages::catalogueFor(list("en_US de"), {QStringLiteral("de")}), QString());
}

TEST(AppLanguage, TheBuiltCataloguesTranslateTextsAndPluralForms)
{
    TempConfig config;
    struct Case
    {
        AppLanguage chosen;
        const char *context, *source;
        // The number that replaces %n and selects the plural form; -1 means the text has none.
        // Russian needs three forms here: 21 goes with the singular, 3 with the form for few, and
        // 11 with the form for many despite its final 1.
        int n;
        const char *expected;
    };
    const Case cases[] = {
        {AppLanguage::german, "AppLanguage", "System Default", -1, "Systemstandard"},
        {AppLanguage::german, "BatteryHealthModel", "%n cycles", 1, "1 Zyklus"},
        {AppLanguage::russian, "CountdownModel", "%n days", 21, "21 день"},
        {AppLanguage::russian, "CountdownModel", "%n days", 3, "3 дня"},
        {AppLanguage::russian, "CountdownModel", "%n days", 11, "11 дней"},
        // English needs only its plural forms.
        {AppLanguage::english, "BatteryHealthModel", "%n cycles", 1, "1 cycle"},
        {AppLanguage::english, "AppLanguage", "System Default", -1, "System Default"},
    };
    for (const Case &c : cases) {
        AppLanguages::apply(c.chosen);
        // Without a directory argument the built catalogues are used, so English finds a file
        // here, unlike in the test with the temporary directory.
        EXPECT_FALSE(AppLanguages::installTranslators(*QCoreApplication::instance()).isEmpty());
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.n), QString::fromUtf8(c.expected))
            << AppLanguages::id(c.chosen).toStdString() << " " << c.source;
        // A chosen language is the language of dates and numbers too.
        EXPECT_EQ(QLocale().language(), QLocale(AppLanguages::id(c.chosen)).language());
        // Done for each case: a translator left from Russian could still answer for a text that
        // the English catalogue lacks, such as "System Default".
        uninstallTranslators();
    }
}

// Each new instance starts only once the last has given up its single-instance name: none finds
// it still held (and hands its start over to the one on its way out).
TEST(AppLanguage, RelaunchStartsANewInstanceWithTheSameArgumentsAndEndsThisOne)
{
    TempConfig config;
    QTemporaryDir dir;
    // A bus of its own keeps the single-instance name apart from a running program or another test
    // on the session bus.
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    const QString log = dir.filePath(QStringLiteral("instances.txt"));
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(TAMSEL_BUILD_DIR "/tests/relaunch_probe"),
                {log, QStringLiteral("--flag"), QStringLiteral("two words")});
    // This waits for the first process only. The later instances are not children of this
    // QProcess, so the log is what shows that they ran.
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 7) << "the first instance ends through the relaunch";

    QStringList lines;
    // The file may not exist yet, which just means another try. Waiting for at least three lines
    // lets a surplus line end the wait too and then fail the comparison.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(log);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return lines.size() >= 3;
        },
        20000));
    const QString expected = log + QStringLiteral(" --flag two words seen=");
    // Comparing the joined text checks number, order and arguments at once: each instance repeats
    // the same arguments, and the final figure rises from 0 to 2.
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(),
              (QStringList{expected + QLatin1Char('0'), expected + QLatin1Char('1'), expected + QLatin1Char('2')})
                  .join(QLatin1Char('\n'))
                  .toStdString());
}
