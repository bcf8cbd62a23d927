/*
 * Tables of inputs and expected results drive the static DevTools helpers, and the last two tests
 * drive DevToolsPanelModel, which puts those helpers behind one shared input. In a table an empty
 * optional means that the input must be refused, so each loop compares has_value first and the
 * value only afterwards. The clock, locale and time zone are passed in, which keeps the time
 * output repeatable. Random results are checked by length, alphabet and spread instead of by
 * value. The panel tests use a detached defaults store, and two panels opened on it in turn show
 * what is kept between them.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "Platform/UserDefaults.h"
#include "Widgets/DevTools/DevTools.h"
#include "Widgets/DevTools/DevToolsPanelModel.h"
#include "fakes/FakeClipboardWriter.h"

namespace {

// These three texts are matched word for word, so rewording a message in the tools means changing
// it here too.
const QString notBase64 = QStringLiteral("Not valid Base64");
const QString notJson = QStringLiteral("Not valid JSON");
const QString notSeconds = QStringLiteral("Type a number of seconds");

// The tables hold UTF-8 literals with characters outside Latin-1, such as the check mark, so they
// have to be decoded as UTF-8 to compare correctly.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(DevTools, Base64Decoding)
{
    struct Case
    {
        const char *input;
        // Refused input is nullopt, which differs from an accepted input that decodes to nothing:
        // three spaces give an empty string.
        std::optional<const char *> decoded;
    };
    // White space around the text is dropped, but inside it is refused. YQ== carries 12 bits, of
    // which the first 8 are 0x61, the letter a. Full-width letters look like Y and Q but lie
    // outside the Base64 alphabet.
    const Case cases[] = {
        {"YQ==", "a"},
        {" YQ==\n", "a"},
        {"Y Q==", std::nullopt},
        {"YQ", std::nullopt},     // padding left out
        {"/w==", std::nullopt},   // the byte 0xFF is not UTF-8
        {"   ", ""},
        {"aGVsbG8gd29ybGQ=", "hello world"},
        {"YQ=a", std::nullopt},
        {"YWJj\nZGVm", std::nullopt}, // a line break inside
        {"4pyTIMOgIGxhIG1vZGU=", "✓ à la mode"},
        {"ＹＱ==", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto decoded = DevTools::base64Decode(text(c.input));
        // This has to be an ASSERT: with only one side filled, the comparison below would read an
        // empty optional.
        ASSERT_EQ(decoded.has_value(), c.decoded.has_value()) << c.input;
        if (decoded) {
            EXPECT_EQ(*decoded, text(*c.decoded)) << c.input;
        }
    }
    EXPECT_EQ(DevTools::base64Encode(text("✓ à la mode")), QStringLiteral("4pyTIMOgIGxhIG1vZGU="));
    // QString treats null and empty as equal, so this accepts either.
    EXPECT_EQ(DevTools::base64Encode({}), QString());
}

TEST(DevTools, JsonFormatting)
{
    struct Case
    {
        const char *input;
        std::optional<const char *> written;
    };
    // A bare value counts as a document, but 1,2 must not: put between brackets it would parse as
    // an array of two. The output has sorted keys, an indent of four spaces and plain slashes, and
    // an empty array still gets a line break.
    const Case cases[] = {
        {"   ", std::nullopt},
        {"42", "42"},
        {" \"a/b\" ", "\"a/b\""},
        {"null", "null"},
        {R"({"z": 1, "a": "x/y"})", "{\n    \"a\": \"x/y\",\n    \"z\": 1\n}"},
        {"[1,2", std::nullopt},
        {"1,2", std::nullopt},
        {"1],[2", std::nullopt},
        {"[]", "[\n]"},
        {"{\"a\": 1} x", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto written = DevTools::formatJson(text(c.input));
        ASSERT_EQ(written.has_value(), c.written.has_value()) << c.input;
        if (written) {
            EXPECT_EQ(*written, text(*c.written)) << c.input;
        }
    }
}

TEST(DevTools, UnixTimeReading)
{
    // This instant is 2023-11-14 22:13:20 UTC, and three spellings in the table have to reach it.
    const QDateTime november = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    struct Case
    {
        const char *input;
        std::optional<QDateTime> instant;
    };
    // Size decides the unit: 1700000000000 is read as milliseconds, while 1e11 still counts as
    // seconds. Fractions survive, so -1.5 becomes -1500 ms. Spaces and tabs around the number are
    // dropped, a line break is not. 1e400 overflows a double, while 1e300 is finite but far beyond
    // any date, and both are refused. The earliest instant accepted here is the start of year 1.
    const Case cases[] = {
        {"1700000000", november},
        {"1700000000000", november},
        {"+1700000000", november},
        {"1e11", QDateTime::fromSecsSinceEpoch(100000000000, QTimeZone::utc())},
        {" 42 ", QDateTime::fromSecsSinceEpoch(42, QTimeZone::utc())},
        {"\t-1.5", QDateTime::fromMSecsSinceEpoch(-1500, QTimeZone::utc())},
        {"12ab", std::nullopt},
        {"42\n", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"1e400", std::nullopt},
        {"-62135596801", std::nullopt}, // a second before the year 1
        {"-62135596800", QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc())},
        {"0x10", std::nullopt},
        {"+-1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto instant = DevTools::parseUnixTime(text(c.input));
        ASSERT_EQ(instant.has_value(), c.instant.has_value()) << c.input;
        if (instant) {
            // QDateTime compares instants here, so a result in another time zone would also pass.
            EXPECT_EQ(*instant, *c.instant) << c.input;
        }
    }
}

TEST(DevTools, UnixTimeOutput)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone berlin("Europe/Berlin");
    // The 999 milliseconds show that blank input gives the current second cut off: rounding would
    // print 1700000001.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1700000000999, QTimeZone::utc());
    EXPECT_EQ(DevTools::timestampOutput(QStringLiteral(" \t"), now, english, berlin), QStringLiteral("1700000000"));
    EXPECT_EQ(DevTools::timestampOutput(QStringLiteral("12ab"), now, english, berlin), notSeconds);
    const QString seconds = DevTools::timestampOutput(QStringLiteral("1700000000"), now, english, berlin);
    EXPECT_EQ(seconds, DevTools::timestampOutput(QStringLiteral("1700000000000"), now, english, berlin));
    const QStringList lines = seconds.split(QLatin1Char('\n'));
    // Both lines are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 2);
    // 22:13:20 UTC is 23:13:20 in Berlin.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Tuesday, November 14, 2023"))) << lines[0].toStdString();
    // The US locale uses a 12-hour clock, so 23:13:20 in Berlin reads 11:13:20. Only the date and
    // the time are checked, which leaves the words and spaces around them free.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("11:13:20"))) << lines[0].toStdString();
    // The second line stays in UTC whatever zone is passed.
    EXPECT_EQ(lines[1], QStringLiteral("2023-11-14T22:13:20Z"));
    EXPECT_TRUE(DevTools::timestampOutput(QStringLiteral("-62135596800"), now, english, berlin)
                    .endsWith(QStringLiteral("\n0001-01-01T00:00:00Z")));
}

TEST(DevTools, PasswordsDrawFromTheirPool)
{
    const QString letters = QString::fromLatin1(DevTools::letterPool);
    const QString all = letters + QString::fromLatin1(DevTools::symbolPool);
    // The 62 ASCII letters and digits less the five look-alikes tested below make 57, and 13
    // symbols bring the full pool to 70.
    EXPECT_EQ(letters.size(), 57);
    EXPECT_EQ(all.size(), 70);
    for (const QChar lookAlike : QStringLiteral("lIO01"))
        EXPECT_FALSE(letters.contains(lookAlike));

    // Collects the characters drawn with symbols on. Reaching 70 distinct ones also shows that the
    // pool has no duplicates, since its size is 70.
    QSet<QChar> seen;
    for (int i = 0; i < 50; ++i) {
        const QString plain = DevTools::password(64, false);
        ASSERT_EQ(plain.size(), 64);
        for (const QChar c : plain)
            ASSERT_TRUE(letters.contains(c)) << int(c.unicode());
        for (const QChar c : DevTools::password(64, true)) {
            ASSERT_TRUE(all.contains(c));
            seen.insert(c);
        }
    }
    // The chance of missing one given character is (69/70)^3200, about 1 in 10^20, so a failure
    // here points to the drawing and not to bad luck.
    EXPECT_EQ(seen.size(), 70); // 3200 draws reach every character
    EXPECT_EQ(DevTools::password(0, true), QString());

    // Words whose low half falls in the biased range are drawn again: with a bound of 3 the
    // threshold is 2^64 mod 3 = 1, so a word giving low half 0 is skipped.
    QList<quint64> words{0, ~quint64(0)};
    // Each draw removes a word, so the list left at the end tells how many were used.
    const auto next = [&] { return words.takeFirst(); };
    // The word 0 times 3 has low half 0, below the threshold 1, and is skipped. The word 2^64 - 1
    // times 3 is 2 * 2^64 + (2^64 - 3): its low half passes and its high half, 2, is the index.
    EXPECT_EQ(DevTools::uniformIndex(3, next), 2u);
    EXPECT_TRUE(words.isEmpty());
}

TEST(DevTools, Sha256)
{
    // The digest of no bytes at all: empty input is hashed like any other, unlike in the panel's
    // JSON tool, where it gives empty output.
    EXPECT_EQ(DevTools::sha256Hex({}), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(DevTools::sha256Hex(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    const QString uuid = DevTools::newUuid();
    // The 4 that opens the third group is the version for random UUIDs, and 8, 9, A or B opening
    // the fourth is the variant. Only upper-case digits match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"))
                    .match(uuid)
                    .hasMatch())
        << uuid.toStdString();
}

TEST(DevToolsPanelModel, ToolIsKeptAndInputShared)
{
    // The options carry a plain pointer to this store, so it is declared before the panels and
    // outlives them.
    auto defaults = UserDefaults::makeDetached(QStringLiteral("devtools"));
    DevToolsPanelModel::Options options;
    options.defaults = defaults.get();
    {
        DevToolsPanelModel panel(options);
        // With no tool stored yet, the panel starts on Uuid.
        EXPECT_EQ(panel.tool(), DevToolsPanelModel::Uuid);
        EXPECT_EQ(panel.output(), panel.uuid());
        panel.setTool(DevToolsPanelModel::Base64);
        panel.setInput(QStringLiteral("hello"));
        EXPECT_EQ(panel.output(), QStringLiteral("aGVsbG8="));
        panel.setTool(DevToolsPanelModel::Hash);
        EXPECT_EQ(panel.output(), DevTools::sha256Hex(QStringLiteral("hello")));
        // The input is still hello from the Base64 step, which is not JSON.
        panel.setTool(DevToolsPanelModel::Json);
        EXPECT_EQ(panel.output(), notJson);
        // Empty input gives empty output instead of the error, although formatJson itself refuses
        // blank text.
        panel.setInput({});
        EXPECT_EQ(panel.output(), QString());
        panel.setTool(DevToolsPanelModel::Base64);
        panel.setDecode(true);
        panel.setInput(QStringLiteral("Y Q=="));
        EXPECT_EQ(panel.output(), notBase64);
        // A number followed by a line break typed in another tool's editor.
        panel.setInput(QStringLiteral("42\n"));
        // The line break is passed on untrimmed, so the number is refused just as in
        // UnixTimeReading.
        panel.setTool(DevToolsPanelModel::Timestamp);
        EXPECT_EQ(panel.output(), notSeconds);

        // The fake is not handed to the panel, so it has to exist before copy is called.
        FakeClipboardWriter clipboard;
        panel.copy();
        // Copy takes whatever the output shows, even an error message.
        EXPECT_EQ(clipboard.copied, QStringList{notSeconds});
    }
    // The tool is stored under a lower-case name, not as its enum number, so these names must stay
    // stable for a saved choice to be found again.
    EXPECT_EQ(defaults->string(QStringLiteral("devTool")), QStringLiteral("timestamp"));
    DevToolsPanelModel reopened(options);
    EXPECT_EQ(reopened.tool(), DevToolsPanelModel::Timestamp);
    // Only the tool is kept; the typed input ends with its panel.
    EXPECT_EQ(reopened.input(), QString());

    // A stored name that matches no tool falls back to Uuid.
    defaults->set(QStringLiteral("devTool"), QStringLiteral("rot13"));
    EXPECT_EQ(DevToolsPanelModel(options).tool(), DevToolsPanelModel::Uuid);
}

TEST(DevToolsPanelModel, PasswordFollowsLengthAndSymbols)
{
    auto defaults = UserDefaults::makeDetached(QStringLiteral("devtools"));
    DevToolsPanelModel::Options options;
    options.defaults = defaults.get();
    DevToolsPanelModel panel(options);
    panel.setTool(DevToolsPanelModel::Password);
    // Choosing the tool makes no password; the first one comes with appeared.
    EXPECT_EQ(panel.output(), QString());
    panel.appeared();
    const QString first = panel.password();
    EXPECT_EQ(first.size(), 20);
    panel.appeared(); // a password already there stays
    EXPECT_EQ(panel.password(), first);
    // Changing the length or the symbols draws a new password at once, with no further call to
    // appeared.
    panel.setLength(21);
    EXPECT_EQ(panel.password().size(), 21);
    panel.setSymbols(false);
    for (const QChar c : panel.password())
        EXPECT_TRUE(QString::fromLatin1(DevTools::letterPool).contains(c));
    // A length above the limit is clamped, not refused: 200 becomes 64, and the password follows
    // the clamped value.
    panel.setLength(200);
    EXPECT_EQ(panel.length(), DevToolsPanelModel::maxLength);
    EXPECT_EQ(panel.output().size(), 64);

    const QString uuid = panel.uuid();
    panel.newUuid();
    EXPECT_NE(panel.uuid(), uuid);
    // Each model makes its own UUID, even with the same options and store.
    EXPECT_NE(DevToolsPanelModel(options).uuid(), panel.uuid());
}

} // namespace
