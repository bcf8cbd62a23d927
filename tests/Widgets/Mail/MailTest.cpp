// The mail tile's count: which answers change it, and how it reads.

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include "Widgets/Mail/MailCounter.h"
#include "Widgets/Mail/MailPrefs.h"
#include "harness/FreshPreferences.h"

namespace {

TEST(MailCounter, AnswersThatChangeTheCount)
{
    const std::optional<qint64> before = 3;
    const struct
    {
        std::optional<QString> answer;
        std::optional<qint64> count;
    } cases[] = {
        {QStringLiteral("0"), 0},
        {QStringLiteral("7"), 7},
        {QStringLiteral("+12"), 12},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("-40"), std::nullopt},
        {std::nullopt, before},
        {QStringLiteral(""), before},
        {QStringLiteral("7 unread"), before},
        {QStringLiteral("1 2"), before},
        {QStringLiteral("+-1"), before},
        {QStringLiteral("99999999999999999999"), before},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MailCounter::applied(before, c.answer), c.count) << c.answer.value_or(QStringLiteral("(none)")).toStdString();
}

// Answers what the test tells it and counts the questions.
class ScriptedBridge : public MailBridge
{
public:
    explicit ScriptedBridge(MailAnswer *answer, int *asked)
        : m_answer(answer)
        , m_asked(asked)
    {
    }
    void unreadCount(Done done) override
    {
        ++*m_asked;
        done(*m_answer);
    }

private:
    MailAnswer *m_answer;
    int *m_asked;
};

TEST(MailCounter, SummaryBadgeAndTimer)
{
    using S = MailAnswer::Status;
    MailAnswer answer;
    int asked = 0;
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::mail});
    MailCounter counter({std::make_unique<ScriptedBridge>(&answer, &asked), &*prefs, std::chrono::milliseconds(20)});
    EXPECT_EQ(counter.summary(), QStringLiteral("Counting…")) << "nothing is known before the first answer";
    EXPECT_EQ(counter.badge(), QString());

    const auto counted = [](const char *count) { return MailAnswer::counted(QString::fromUtf8(count)); };
    const struct
    {
        MailAnswer answer;
        const char *summary;
        const char *detail;
        const char *badge;
    } cases[] = {
        {MailAnswer::of(S::NoAnswer), "Can't count mail", "", ""},
        {counted("0"), "Inbox zero", "", ""},
        {counted("7"), "7 unread", "", "7"},
        {counted("99"), "99 unread", "", "99"},
        {counted("100"), "100 unread", "", "99+"},
        {counted("1500"), "1500 unread", "", "99+"},
        {counted("not a number"), "1500 unread", "", "99+"},
        {MailAnswer::of(S::NoAnswer), "1500 unread", "", "99+"},
        {counted("9223372036854775807"), "9223372036854775807 unread", "", "99+"},
        {counted("2147483648"), "2147483648 unread", "", "99+"},
        {MailAnswer::counted(QStringLiteral("-1"), QStringLiteral("Evolution")), "Evolution is closed", "", ""},
        {MailAnswer::of(S::Closed, QStringLiteral("Thunderbird")), "Thunderbird is closed", "", ""},
        {MailAnswer::of(S::OpenUncounted, QStringLiteral("Thunderbird")), "Thunderbird is open",
         "Unread messages can't be counted", ""},
        {MailAnswer::of(S::NoAnswer), "Thunderbird is open", "Unread messages can't be counted", ""},
        {MailAnswer::of(S::NoMailbox), "No mailbox found", "", ""},
        // Without the program's name, whole sentences.
        {MailAnswer::of(S::Closed), "The mail program is closed", "", ""},
        {MailAnswer::of(S::NotInstalled, QStringLiteral("notmuch")), "notmuch is not installed", "", ""},
    };
    for (const auto &c : cases) {
        answer = c.answer;
        counter.start();
        EXPECT_EQ(counter.summary(), QString::fromUtf8(c.summary)) << c.summary;
        EXPECT_EQ(counter.detail(), QString::fromUtf8(c.detail)) << c.summary;
        EXPECT_EQ(counter.badge(), QString::fromUtf8(c.badge)) << c.summary;
    }

    // Every showing refreshes; one timer asks only while the kind is enabled.
    asked = 0;
    prefs->setEnabledWidgets({});
    QTest::qWait(70);
    EXPECT_EQ(asked, 0);
    prefs->setEnabledWidgets({WidgetKind::mail});
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked >= 1; }, 3000));
    QTest::qWait(70);
    // A 20 ms timer asks at most once a period however late it runs; eight would ask eight times as often.
    EXPECT_LE(asked, clock.elapsed() / 20 + 2) << "one timer, not one per showing";
}

// The Widget Options picker hands QML values; another pick is read at once.
TEST(MailCounter, ThePickedStore)
{
    MailPrefs &mail = MailPrefs::shared();
    const struct
    {
        QVariant picked;
        std::optional<MailSource> source;
    } cases[] = {
        {int(MailSource::notmuch), MailSource::notmuch},
        {QVariant(), std::nullopt},
        {99, std::nullopt},
        {int(MailSource::evolution), MailSource::evolution},
        {-1, std::nullopt},
    };
    for (const auto &c : cases) {
        mail.setMailSourceValue(c.picked);
        EXPECT_EQ(mail.mailSource(), c.source) << c.picked.toString().toStdString();
        EXPECT_EQ(mail.mailSourceValue(), c.source ? QVariant(int(*c.source)) : QVariant());
    }

    MailAnswer answer = MailAnswer::counted(QStringLiteral("4"));
    int asked = 0;
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::mail});
    MailCounter counter({std::make_unique<ScriptedBridge>(&answer, &asked), &*prefs});
    mail.setMailSource(MailSource::maildir);
    EXPECT_EQ(asked, 0) << "not before the tile is first shown";
    counter.start();
    mail.setMailSource(MailSource::thunderbird);
    EXPECT_EQ(asked, 2);
    mail.setMailSource(std::nullopt);
}

} // namespace
