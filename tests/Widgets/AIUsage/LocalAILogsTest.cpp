#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/DateFormats.h"
#include "Widgets/AIUsage/LocalAILogs.h"
#include "Widgets/AIUsage/LogFolder.h"

using namespace LocalAILogs;

namespace {

// A fixed zone one hour east of UTC, and US English texts.
const QTimeZone zone(3600);

Context fixedContext()
{
    Context context;
    context.zone = zone;
    context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return context;
}

QDateTime at(int hour, int minute, int day = 10)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), zone);
}

QString stamp(const QDateTime &when)
{
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

QByteArray claudeLine(const QString &id, const QDateTime &when, qint64 input, qint64 output, qint64 cache = 0)
{
    return QStringLiteral(R"({"type":"assistant","timestamp":"%1","message":{"id":"%2","role":"assistant",)"
                          R"("usage":{"input_tokens":%3,"output_tokens":%4,"cache_creation_input_tokens":%5,)"
                          R"("cache_read_input_tokens":77777}}})")
        .arg(stamp(when), id)
        .arg(input)
        .arg(output)
        .arg(cache)
        .toUtf8();
}

// Spaces as ICU writes them in times ("3:05 PM" has a narrow no-break space).
QString plain(QString text)
{
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

QString shortTime(const QDateTime &when)
{
    return plain(DateFormats::shortTime(when.toTimeZone(zone), fixedContext().locale));
}

} // namespace

TEST(LocalAILogs, FoldersFollowTheToolsOwnOverrides)
{
    struct Case
    {
        const char *name;
        QList<std::pair<const char *, const char *>> environment;
        QStringList claude;
        QString codex;
    };
    const Case cases[] = {
        {"home only", {{"HOME", "/home/ada"}},
         {"/home/ada/.claude/projects", "/home/ada/.config/claude/projects"}, "/home/ada/.codex/sessions"},
        {"own config folder", {{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}},
         {"/home/ada/.claude/projects", "/cfg/claude/projects"}, "/home/ada/.codex/sessions"},
        {"tool overrides win", {{"HOME", "/home/ada"}, {"CLAUDE_CONFIG_DIR", "/c/"}, {"CODEX_HOME", "/x"}},
         {"/c/projects"}, "/x/sessions"},
        {"no home at all", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const auto &[key, value] : c.environment)
            environment.insert(QString::fromLatin1(key), QString::fromLatin1(value));
        const Folders found = folders(environment);
        EXPECT_EQ(found.claude, c.claude);
        EXPECT_EQ(found.codex, c.codex);
    }
}

TEST(LocalAILogs, ClaudeLines)
{
    const QDateTime when = at(11, 0);
    const QByteArray good = claudeLine("msg_1", when, 10, 20, 30);
    struct Case
    {
        const char *name;
        QByteArray line;
        std::optional<qint64> tokens; // nothing: no reply
    };
    const Case cases[] = {
        {"input + output + cache creation, cache reads not counted", good, 60},
        {"line break of a CRLF file", good + "\r", 60},
        {"missing input still counts the rest",
         QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"output_tokens":5,"cache_creation_input_tokens":7}}})"),
         12},
        {"null counts are missing", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"input_tokens":null,"output_tokens":5}}})"), 5},
        {"whole number written with a zero fraction", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"output_tokens":5.0}}})"), 5},
        {"sum held at the 64-bit limit", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"input_tokens":9223372036854775807,"output_tokens":9223372036854775807}}})"),
         std::numeric_limits<qint64>::max()},
        {"timestamp without a fraction", QByteArray(R"({"timestamp":"2026-03-10T10:00:00Z","message":{"id":"a","usage":{"output_tokens":5}}})"), std::nullopt},
        {"count written as text", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"output_tokens":"5"}}})"), std::nullopt},
        {"fractional count", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"output_tokens":5.5}}})"), std::nullopt},
        {"count beyond 64 bits", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"output_tokens":9223372036854775808}}})"), std::nullopt},
        {"no message id", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"usage":{"output_tokens":5}}})"), std::nullopt},
        {"id of another type", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":7,"usage":{"output_tokens":5}}})"), std::nullopt},
        {"no usage marker", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a","usage":{"input_tokens":5}}})"), std::nullopt},
        {"cut JSON", good.left(good.size() - 3), std::nullopt},
        {"invalid UTF-8", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":{"id":"a)") + "\xff\xfe" + R"(","usage":{"output_tokens":5}}})", std::nullopt},
        {"not an object", QByteArray(R"(["output_tokens"])"), std::nullopt},
        {"message of another type", QByteArray(R"({"timestamp":"2026-03-10T10:00:00.5Z","message":"output_tokens"})"), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = claudeReply(c.line);
        ASSERT_EQ(reply.has_value(), c.tokens.has_value());
        if (reply)
            EXPECT_EQ(reply->tokens, *c.tokens);
    }
    const auto reply = claudeReply(good);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, QStringLiteral("msg_1"));
    EXPECT_EQ(reply->date, when);
}

TEST(LocalAILogs, SessionBlocks)
{
    struct Reply
    {
        int hour, minute;
        qint64 tokens;
    };
    struct Case
    {
        const char *name;
        QList<Reply> replies;
        QDateTime now;
        QString title, value, detail; // the detail's reset time is filled in below
        std::optional<QDateTime> reset;
    };
    const Case cases[] = {
        {"block of 09:00 ends exactly now", {{9, 10, 1000}, {9, 40, 2000}, {13, 50, 3000}}, at(14, 0),
         "Claude Code", "Idle", "No session in progress · 6K tokens today", {}},
        {"the same block five minutes earlier", {{9, 10, 1000}, {9, 40, 2000}, {13, 50, 3000}}, at(13, 55),
         "Claude Code · session", "6K tok", "3 replies · resets %1 · 6K today", at(14, 0)},
        {"a reply after the block's end starts a block on its hour", {{9, 10, 1000}, {14, 5, 500}}, at(14, 30),
         "Claude Code · session", "500 tok", "1 replies · resets %1 · 1.5K today", at(19, 0)},
        {"older than ten hours: only in the day figure", {{8, 0, 1000}, {19, 30, 2500}}, at(20, 0),
         "Claude Code · session", "2.5K tok", "1 replies · resets %1 · 3.5K today", at(0, 0, 11)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Entry> entries;
        for (const Reply &r : c.replies)
            entries.append({at(r.hour, r.minute), r.tokens});
        const auto card = claudeCard(entries, c.now, fixedContext());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->provider, AIProvider::claudeCode);
        EXPECT_EQ(card->title, c.title);
        EXPECT_EQ(card->value, c.value);
        EXPECT_FALSE(card->fraction);
        EXPECT_EQ(plain(card->detail), c.reset ? QString(c.detail).arg(shortTime(*c.reset)) : c.detail);
    }
    // Nothing in the last ten hours: no card, although the day has replies.
    EXPECT_FALSE(claudeCard({{at(8, 0), 1000}}, at(20, 0), fixedContext()));
}

TEST(LocalAILogs, CompactCountsAndResetTexts)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QList<std::pair<qint64, QString>> counts = {
        {950, "950"}, {1234, "1.2K"}, {2000000, "2M"}, {0, "0"}, {1500000000, "1.5B"}};
    for (const auto &[count, text] : counts)
        EXPECT_EQ(compact(count, us), text) << count;

    const QDateTime now = at(12, 0); // a Tuesday
    const Context context = fixedContext();
    EXPECT_EQ(relative(now.addSecs(30), now, context), QStringLiteral("in 0m"));
    EXPECT_EQ(relative(now.addSecs(59 * 60 + 59), now, context), QStringLiteral("in 59m"));
    EXPECT_EQ(relative(now.addSecs(5400), now, context), QStringLiteral("in 1h 30m"));
    EXPECT_EQ(relative(now.addSecs(1439 * 60), now, context), QStringLiteral("in 23h 59m"));
    EXPECT_EQ(plain(relative(QDateTime(QDate(2026, 3, 13), QTime(15, 5), zone), now, context)),
              QStringLiteral("Fri 3:05 PM"));
}

TEST(LocalAILogs, CodexWindows)
{
    const QDateTime now = at(12, 0);
    const double nowSeconds = double(now.toSecsSinceEpoch());
    struct Case
    {
        const char *name;
        CodexWindow window;
        QString title, value;
        double fraction;
        QString detail; // "*" : a weekday text after "resets "
    };
    const Case cases[] = {
        {"five hours", {42.5, 300, {}, 5400}, "Codex · 5h", "43%", 0.425, "resets in 1h 30m"},
        {"weekly", {10, 10080, {}, 3 * 86400.0}, "Codex · weekly", "10%", 0.1, "*"},
        {"reset moment passed", {80, 300, nowSeconds - 60, {}}, "Codex · 5h", "0%", 0, "reset"},
        {"reset moment is now", {80, 300, nowSeconds, {}}, "Codex · 5h", "0%", 0, "reset"},
        {"moment beats the offset", {80, 300, nowSeconds + 120, -5}, "Codex · 5h", "80%", 0.8, "resets in 2m"},
        {"no length", {7, {}, {}, {}}, "Codex · limit", "7%", 0.07, ""},
        {"zero length", {7, 0, {}, {}}, "Codex · limit", "7%", 0.07, ""},
        {"under an hour", {7, 45, {}, {}}, "Codex · 0h", "7%", 0.07, ""},
        {"a day less a minute", {7, 1439, {}, {}}, "Codex · 23h", "7%", 0.07, ""},
        {"a day", {7, 1440, {}, {}}, "Codex · weekly", "7%", 0.07, ""},
        {"over the limit, not clamped", {112.4, 300, {}, {}}, "Codex · 5h", "112%", 1.124, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto card = LocalAILogs::card(c.window, now, fixedContext());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->provider, AIProvider::codex);
        EXPECT_EQ(card->title, c.title);
        EXPECT_EQ(card->value, c.value);
        ASSERT_TRUE(card->fraction);
        EXPECT_DOUBLE_EQ(*card->fraction, c.fraction);
        if (c.detail == QLatin1String("*"))
            EXPECT_TRUE(plain(card->detail).startsWith(QStringLiteral("resets Fri "))) << qPrintable(card->detail);
        else
            EXPECT_EQ(card->detail, c.detail);
    }

    // No figure, or a figure or moment no clock can show: no card.
    const CodexWindow none[] = {
        {{}, 300, {}, 60},
        {1e300, 300, {}, {}},
        {5, 300, 1e300, {}},
        {5, 300, {}, -1e300},
        {5, 300, {}, 9.2e15},
    };
    for (const CodexWindow &window : none)
        EXPECT_FALSE(LocalAILogs::card(window, now, fixedContext()));
}

TEST(LocalAILogs, CodexLines)
{
    struct Case
    {
        const char *name;
        QByteArray line;
        CodexLine::Kind kind;
        bool primary, secondary;
    };
    const Case cases[] = {
        {"both windows", R"({"payload":{"type":"token_count","rate_limits":{"primary":{"used_percent":4,"window_minutes":300},"secondary":{"used_percent":1.5}}}})",
         CodexLine::Limits, true, true},
        {"windows null", R"({"payload":{"rate_limits":{"primary":null,"secondary":null}}})", CodexLine::Limits, false, false},
        {"rate limits null", R"({"payload":{"rate_limits":null}})", CodexLine::NoLimits, false, false},
        {"no payload", R"({"rate_limits":{}})", CodexLine::NoLimits, false, false},
        {"fractional window length", R"({"payload":{"rate_limits":{"primary":{"used_percent":4,"window_minutes":300.5}}}})",
         CodexLine::Undecodable, false, false},
        {"figure as text", R"({"payload":{"rate_limits":{"primary":{"used_percent":"4"}}}})", CodexLine::Undecodable, false, false},
        {"payload of another type", R"({"payload":"rate_limits"})", CodexLine::Undecodable, false, false},
        {"cut", R"({"payload":{"rate_limits":{"primary":{"used_perc)", CodexLine::Undecodable, false, false},
        {"invalid UTF-8", "{\"payload\":{\"rate_limits\":null,\"x\":\"\xc3\"}}", CodexLine::Undecodable, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CodexLine line = codexLine(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.primary.has_value(), c.primary);
        EXPECT_EQ(line.secondary.has_value(), c.secondary);
    }
}

namespace {

QByteArray codexRecord(double used, qint64 minutes)
{
    return QStringLiteral(R"({"timestamp":"x","type":"event_msg","payload":{"type":"token_count","rate_limits":)"
                          R"({"primary":{"used_percent":%1,"window_minutes":%2,"resets_in_seconds":600},"secondary":null}}})")
        .arg(used)
        .arg(minutes)
        .toUtf8();
}

QByteArray filler(qint64 size)
{
    const QByteArray line = R"({"type":"response_item","payload":{"type":"message","content":"padding text"}})" "\n";
    QByteArray out;
    out.reserve(size + line.size());
    while (out.size() < size)
        out += line;
    return out;
}

QStringList values(const QList<AIUsageCard> &cards)
{
    QStringList list;
    for (const AIUsageCard &card : cards)
        list << card.title + QLatin1Char('=') + card.value;
    return list;
}

} // namespace

TEST(LocalAILogs, ClaudeFilesAreWalkedWithoutHiddenNamesOrLinks)
{
    LogFolder home;
    const QDateTime now = at(12, 0);
    const QDateTime recent = at(11, 0);
    home.write("projects/-home-ada-app/session.jsonl",
               claudeLine("a", at(11, 0), 100, 0) + "\n" + claudeLine("b", at(11, 10), 20, 0) + "\n", recent);
    // The same reply again, in another file and in the other folder: counted once.
    home.write("projects/-home-ada-app/resumed.jsonl", claudeLine("a", at(11, 0), 100, 0) + "\n", recent);
    home.write("config/projects/other.jsonl", claudeLine("b", at(11, 10), 20, 0) + "\r\n", recent);
    // Not read: hidden, capitals, another extension, or a link.
    home.write("projects/.hidden/x.jsonl", claudeLine("h1", at(11, 0), 1000000, 0), recent);
    home.write("projects/.x.jsonl", claudeLine("h2", at(11, 0), 1000000, 0), recent);
    home.write("projects/y.JSONL", claudeLine("h3", at(11, 0), 1000000, 0), recent);
    home.write("projects/y.jsonl.bak", claudeLine("h4", at(11, 0), 1000000, 0), recent);
    home.write("elsewhere/z.jsonl", claudeLine("h5", at(11, 0), 1000000, 0), recent);
    home.link(home.path("elsewhere/z.jsonl"), "projects/linked.jsonl");
    home.link(home.path("elsewhere"), "projects/linked-folder");
    home.link(home.path("projects"), "projects/-home-ada-app/loop");

    const Folders folders{{home.path("projects"), home.path("config/projects"), home.path("projects")}, {}};
    const QList<AIUsageCard> cards = claudeCode(folders, now, fixedContext());
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].value, QStringLiteral("120 tok"));
    EXPECT_TRUE(cards[0].detail.startsWith(QStringLiteral("2 replies"))) << qPrintable(cards[0].detail);
}

TEST(LocalAILogs, ClaudeFilesOlderThanTheDayAndTheLookBackAreNotRead)
{
    LogFolder home;
    // Written at 01:00 with a reply of 00:30; the later file holds the session.
    home.write("projects/early.jsonl", claudeLine("early", at(0, 30), 1000, 0) + "\n", at(1, 0));
    home.write("projects/late.jsonl", claudeLine("late", at(11, 30), 500, 0) + "\n", at(11, 30));
    const Folders folders{{home.path("projects")}, {}};

    // At noon the early file is eleven hours old but of today: its reply counts for the day.
    const QList<AIUsageCard> noon = claudeCode(folders, at(12, 0), fixedContext());
    ASSERT_EQ(noon.size(), 1);
    EXPECT_EQ(noon[0].value, QStringLiteral("500 tok"));
    EXPECT_TRUE(noon[0].detail.endsWith(QStringLiteral("1.5K today"))) << qPrintable(noon[0].detail);

    // The next morning the early file is not opened, whatever it holds.
    home.write("projects/early.jsonl", claudeLine("early2", at(8, 0, 11), 99999, 0) + "\n", at(1, 0));
    home.write("projects/late.jsonl", claudeLine("next", at(8, 30, 11), 200, 0) + "\n", at(8, 30, 11));
    const QList<AIUsageCard> morning = claudeCode(folders, at(9, 0, 11), fixedContext());
    ASSERT_EQ(morning.size(), 1);
    EXPECT_TRUE(morning[0].detail.endsWith(QStringLiteral(" 200 today"))) << qPrintable(morning[0].detail);
}

TEST(LocalAILogs, ClaudeReadingIsBounded)
{
    LogFolder home;
    const QDateTime now = at(12, 0);
    // A 20 MiB line is skipped; the lines around it still count.
    QByteArray huge = claudeLine("before", at(11, 0), 5, 0) + "\n{\"output_tokens\":\"";
    huge += QByteArray(20 << 20, 'x');
    huge += "\"}\n" + claudeLine("after", at(11, 1), 7, 0) + "\n";
    home.write("projects/huge.jsonl", huge, at(11, 1));
    // A multi-gigabyte file (sparse: no disk used), the newest of all.
    const QString sparse = home.write("projects/sparse.jsonl", claudeLine("s", at(11, 2), 1, 0) + "\n", at(11, 59));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(3LL << 30));
    }
    home.touch("projects/sparse.jsonl", at(11, 59));
    home.write("projects/small.jsonl", claudeLine("small", at(11, 30), 100, 0) + "\n", at(11, 30));

    QElapsedTimer clock;
    clock.start();
    const QList<AIUsageCard> cards = claudeCode({{home.path("projects")}, {}}, now, fixedContext());
    EXPECT_LT(clock.elapsed(), 20000);
    ASSERT_EQ(cards.size(), 1);
    // The sparse file's one reply sits before its last 64 MiB and is not read.
    EXPECT_EQ(cards[0].value, QStringLiteral("112 tok"));

    // With a smaller budget for all files, the newest files get it.
    Context tight = fixedContext();
    tight.budget.claudePerFile = 1 << 20;
    tight.budget.claudeTotal = 1 << 20;
    const QList<AIUsageCard> bounded = claudeCode({{home.path("projects")}, {}}, now, tight);
    EXPECT_TRUE(bounded.isEmpty()) << qPrintable(values(bounded).join(' '));
}

TEST(LocalAILogs, CodexTakesTheNewestRateLimitRecord)
{
    const QDateTime now = at(12, 0);
    const Folders none{{}, {}};

    {
        SCOPED_TRACE("a later record without limits leaves the earlier one in force");
        LogFolder home;
        home.write("sessions/2026/03/10/rollout-a.jsonl",
                   codexRecord(42.5, 300) + "\n" + R"({"payload":{"rate_limits":null}})" "\n" + filler(2000),
                   at(11, 0));
        home.write("sessions/2026/03/09/rollout-b.jsonl", codexRecord(90, 300) + "\n", at(9, 0));
        const auto cards = codex({{}, home.path("sessions")}, now, fixedContext());
        EXPECT_EQ(values(cards), QStringList{"Codex · 5h=43%"});
    }
    {
        SCOPED_TRACE("both windows null ends the search");
        LogFolder home;
        home.write("sessions/new.jsonl", R"({"payload":{"rate_limits":{"primary":null,"secondary":null}}})" "\n", at(11, 0));
        home.write("sessions/old.jsonl", codexRecord(90, 300) + "\n", at(9, 0));
        EXPECT_TRUE(codex({{}, home.path("sessions")}, now, fixedContext()).isEmpty());
    }
    {
        SCOPED_TRACE("only the five newest files, and no hidden or capital names");
        LogFolder home;
        home.write("sessions/old.jsonl", codexRecord(90, 300) + "\n", at(5, 0));
        for (int i = 0; i < 5; ++i)
            home.write(QStringLiteral("sessions/n%1.jsonl").arg(i), filler(100), at(6 + i, 0));
        home.write("sessions/.newest.jsonl", codexRecord(10, 300) + "\n", at(11, 30));
        home.write("sessions/NEWEST.JSONL", codexRecord(11, 300) + "\n", at(11, 30));
        EXPECT_TRUE(codex({{}, home.path("sessions")}, now, fixedContext()).isEmpty());
    }
    {
        SCOPED_TRACE("a large file whose record is last, and one whose record is beyond the scan");
        LogFolder home;
        home.write("sessions/big.jsonl", filler(40 << 20) + codexRecord(64, 10080) + "\n", at(11, 0));
        EXPECT_EQ(values(codex({{}, home.path("sessions")}, now, fixedContext())),
                  QStringList{"Codex · weekly=64%"});
        home.write("sessions/big.jsonl", codexRecord(64, 10080) + "\n" + filler(40 << 20), at(11, 0));
        home.write("sessions/older.jsonl", codexRecord(3, 300) + "\n", at(10, 0));
        EXPECT_EQ(values(codex({{}, home.path("sessions")}, now, fixedContext())),
                  QStringList{"Codex · 5h=3%"});
    }
    {
        SCOPED_TRACE("a line that is not UTF-8 is skipped, not the file");
        LogFolder home;
        home.write("sessions/a.jsonl", codexRecord(12, 300) + "\n" + "{\"rate_limits\":\"\xff\"}\n", at(11, 0));
        EXPECT_EQ(values(codex({{}, home.path("sessions")}, now, fixedContext())), QStringList{"Codex · 5h=12%"});
    }
    EXPECT_TRUE(codex(none, now, fixedContext()).isEmpty());
    EXPECT_TRUE(codex({{}, QStringLiteral("/nonexistent/sessions")}, now, fixedContext()).isEmpty());
}
