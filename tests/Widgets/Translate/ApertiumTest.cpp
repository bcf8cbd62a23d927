/*
 * Tests translation through Apertium from the pure functions up to running processes. The
 * functions turn mode file names, language codes and the language guesser's output into a choice
 * of direction. The translator is then run against an installed engine, if there is one, and
 * against a temporary data directory with a small script as its engine. It answers through
 * callbacks, so the helpers translate and available spin an event loop until the answer or a time
 * limit comes.
 */
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "Platform/ApertiumTranslator.h"

using namespace std::chrono_literals;
using Apertium::Choice;
using Apertium::Mode;

TEST(Apertium, ModesFromTheListedFiles)
{
    // A name counts when it is two plain lower-case codes joined by one hyphen and ending in
    // .mode, so variants such as eng_US, three-part names and backups drop out, and a repeated
    // name is listed once. For en-es the codes are widened to three letters but the name stays as
    // it is, since the engine is called by that name.
    const QStringList files = {"spa-eng.mode", "eng-spa.mode", "spa-eng_US.mode", "oci_aran-cat.mode",
                               "en-es.mode", "afr-nld.mode", "README", "cat-eng.mode.bak",
                               "SPA-ENG.mode", "spa-eng-x.mode", "-u.mode", "spa-eng.mode"};
    EXPECT_EQ(Apertium::modesFrom(files),
              (QList<Mode>{{"spa-eng", "spa", "eng"}, {"eng-spa", "eng", "spa"}, {"en-es", "eng", "spa"},
                           {"afr-nld", "afr", "nld"}}));

    // What follows a hyphen is dropped before the lookup, so pt-PT becomes por. Codes of the wrong
    // length or with a digit give an empty string.
    const QList<std::pair<QString, QString>> codes = {
        {"es", "spa"}, {"spa", "spa"}, {"en", "eng"}, {"fr", "fra"}, {"de", "deu"}, {"nl", "nld"},
        {"zh-Hans", "zho"}, {"pt-PT", "por"}, {"ja", "jpn"}, {"ko", "kor"}, {"", ""}, {"e", ""},
        {"engl", ""}, {"e1", ""}};
    for (const auto &[code, engine] : codes)
        EXPECT_EQ(Apertium::engineCode(code), engine) << qPrintable(code);

    // Each bracket holds one guess, kept in the guesser's order. Encoding and region are cut off:
    // zh-CN-utf8 becomes zh. Output without a usable language gives an empty list.
    EXPECT_EQ(Apertium::classification("[sco--utf8][en--utf8]"), (QStringList{"sco", "en"}));
    EXPECT_EQ(Apertium::classification("[zh-CN-utf8][pt-PT-utf8]"), (QStringList{"zh", "pt"}));
    EXPECT_TRUE(Apertium::classification("UNKNOWN").isEmpty());
    EXPECT_TRUE(Apertium::classification("SHORT").isEmpty());
    EXPECT_TRUE(Apertium::classification("[--utf8][").isEmpty());
}

TEST(Apertium, ChoiceOfDirection)
{
    const QList<Mode> debian = Apertium::modesFrom({"spa-eng.mode", "eng-spa.mode", "afr-nld.mode"});
    const QList<Mode> twoIntoEnglish = Apertium::modesFrom({"spa-eng.mode", "cat-eng.mode"});
    struct Case
    {
        const char *name;
        QList<Mode> modes;
        QString target;
        QStringList guesses;
        Choice::Kind kind;
        QString mode;
    };
    // The target is looked at first: with no pair into it, the guesses do not matter. Otherwise
    // they are tried in order, so for pt and es into English pt is passed over and es gives
    // spa-eng, while sco and en end at en, which already is the target. Without guesses a pair is
    // used only if it is the single one into the target.
    const Case cases[] = {
        {"Spanish into English", debian, "en", {"es", "gl"}, Choice::UseMode, "spa-eng"},
        {"first guess without a pair, second with one", debian, "en", {"pt", "es"}, Choice::UseMode, "spa-eng"},
        {"already English (after an unrelated guess)", debian, "en", {"sco", "en"}, Choice::Unchanged, ""},
        {"English into Spanish", debian, "es", {"en"}, Choice::UseMode, "eng-spa"},
        {"Afrikaans into Dutch", debian, "nl", {"af"}, Choice::UseMode, "afr-nld"},
        {"nothing into German", debian, "de", {"en"}, Choice::NoPairIntoTarget, ""},
        {"nothing into Chinese", debian, "zh-Hans", {"en"}, Choice::NoPairIntoTarget, ""},
        {"no pair from French", debian, "en", {"fr"}, Choice::NoPairFromLanguage, ""},
        {"no guess, one way into English", debian, "en", {}, Choice::UseMode, "spa-eng"},
        {"no guess, two ways into English", twoIntoEnglish, "en", {}, Choice::NotRecognised, ""},
        {"no engine pairs at all", {}, "en", {"es"}, Choice::NoPairIntoTarget, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Choice choice = Apertium::choose(c.modes, c.target, c.guesses);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.mode, c.mode);
    }
    // The language comes back as the guesser wrote it, fr, and not as the engine's fra.
    EXPECT_EQ(Apertium::choose(debian, "en", {"fr"}).language, QStringLiteral("fr"));
}

namespace {

bool apertiumInstalled()
{
    // The program alone is not enough; the test below also needs the Spanish to English pair.
    return QFileInfo(QStringLiteral("/usr/bin/apertium")).isExecutable()
           && QFile::exists(QStringLiteral("/usr/share/apertium/modes/spa-eng.mode"));
}

struct Translated
{
    // Tells an answer without text from no answer within the time limit, as both leave the
    // outcome's text empty.
    bool arrived = false;
    Translator::Outcome outcome;
};

Translated translate(Translator &translator, const QString &text, const QString &target)
{
    Translated result;
    QObject context;
    QEventLoop loop;
    // The callback writes to locals by reference, so it has to run before this function returns.
    // If it ran before exec(), the result would be kept but the quit lost, and the wait would last
    // until the timer fires.
    translator.translate(text, target, &context, [&](const Translator::Outcome &outcome) {
        result = {true, outcome};
        loop.quit();
    });
    QTimer::singleShot(60s, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

bool available(Translator &translator)
{
    std::optional<bool> answer;
    QObject context;
    QEventLoop loop;
    translator.checkAvailability(&context, [&](bool a) {
        answer = a;
        loop.quit();
    });
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    loop.exec();
    // No answer within ten seconds counts as not available, so a false can mean either.
    return answer.value_or(false);
}

} // namespace

TEST(Apertium, RealEngineTranslatesSpanishIntoEnglish)
{
    if (!apertiumInstalled())
        GTEST_SKIP() << "apertium and apertium-eng-spa are not installed";
    ApertiumTranslator translator;
    EXPECT_TRUE(available(translator));

    const Translated spanish = translate(translator, QStringLiteral("El gato está en la casa y el perro duerme en el jardín."),
                                         QStringLiteral("en"));
    ASSERT_TRUE(spanish.arrived);
    ASSERT_TRUE(spanish.outcome.text) << qPrintable(spanish.outcome.error);
    // Looking for single words lets the test pass when the installed dictionaries phrase the
    // sentence differently.
    EXPECT_TRUE(spanish.outcome.text->contains(QStringLiteral("cat"))) << qPrintable(*spanish.outcome.text);
    EXPECT_TRUE(spanish.outcome.text->contains(QStringLiteral("house"))) << qPrintable(*spanish.outcome.text);

    // This part expects that the machine has no mode into German installed.
    const Translated german = translate(translator, QStringLiteral("El gato está en la casa."), QStringLiteral("de"));
    ASSERT_TRUE(german.arrived);
    EXPECT_FALSE(german.outcome.text);
    EXPECT_EQ(german.outcome.error, QStringLiteral("No language pair is installed for this target language: German."));

    const Translated english = translate(translator, QStringLiteral("The weather is lovely today and we are going to the beach."),
                                         QStringLiteral("en"));
    ASSERT_TRUE(english.arrived);
    // Text already in the target language comes back unchanged and without an error.
    EXPECT_EQ(english.outcome.text, QStringLiteral("The weather is lovely today and we are going to the beach."));
}

TEST(Apertium, AvailabilityNeedsTheEngineAndAPairIntoATarget)
{
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("modes"));
    auto touch = [&](const QString &name) {
        QFile file(data.path() + QStringLiteral("/modes/") + name);
        // Empty files will do, because the modes are known by their names. A failed ASSERT_TRUE
        // leaves just this lambda, not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // An existing executable is enough to pass as the engine here, so the mode files decide the
    // answer. The same object is asked again after each new file, which shows that the modes are
    // read anew.
    ApertiumTranslator noPair({QStringLiteral("/bin/true"), data.path()}, nullptr);
    EXPECT_FALSE(available(noPair));
    touch(QStringLiteral("eng-cat.mode")); // into Catalan: not one of the panel's languages
    EXPECT_FALSE(available(noPair));
    touch(QStringLiteral("cat-ita.mode"));
    EXPECT_TRUE(available(noPair));

    // This file exists but has no execute permission, unlike the next case, where the path itself
    // is missing.
    ApertiumTranslator noEngine({data.path() + QStringLiteral("/modes/cat-ita.mode"), data.path()}, nullptr);
    EXPECT_FALSE(available(noEngine));
    ApertiumTranslator missing({QStringLiteral("/nonexistent/apertium"), data.path()}, nullptr);
    EXPECT_FALSE(available(missing));

    // The engine failing is said as such; the text reaches it through its standard input.
    QFile script(data.path() + QStringLiteral("/engine"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script exits with 3 unless the options and the mode name stand where it expects them,
    // and it turns its input into capitals, so a capitalised result proves that the text went
    // through it.
    script.write("#!/bin/sh\n[ \"$1\" = -d ] && [ \"$4\" = -f ] && [ \"$6\" = cat-ita ] || exit 3\ntr a-z A-Z\n");
    // Closing writes out the buffer, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ApertiumTranslator fake({script.fileName(), data.path()}, nullptr);
    const Translated upper = translate(fake, QStringLiteral("bon dia"), QStringLiteral("it"));
    EXPECT_EQ(upper.outcome.text, QStringLiteral("BON DIA"));
    // The directory holds eng-cat and cat-ita, and neither leads into English, so the error names
    // the missing pair.
    const Translated failed = translate(fake, QStringLiteral("hello"), QStringLiteral("en"));
    EXPECT_EQ(failed.outcome.error, QStringLiteral("No language pair is installed for this target language: English."));
}
