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
    explicit ScriptedBridge(std::optional<QString> *answer, int *asked)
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
    std::optional<QString> *m_answer;
    int *m_asked;
};

TEST(MailCounter, SummaryBadgeAndTimer)
{
    std::optional<QString> answer;
    int asked = 0;
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::mail});
    MailCounter counter({std::make_unique<ScriptedBridge>(&answer, &asked), &*prefs, std::chrono::milliseconds(20)});

    const struct
    {
        std::optional<QString> answer;
        const char *summary;
        const char *badge;
    } cases[] = {
        {std::nullopt, "Mail is closed", ""},
        {QStringLiteral("0"), "Inbox zero", ""},
        {QStringLiteral("7"), "7 unread", "7"},
        {QStringLiteral("99"), "99 unread", "99"},
        {QStringLiteral("100"), "100 unread", "99+"},
        {QStringLiteral("1500"), "1500 unread", "99+"},
        {QStringLiteral("not a number"), "1500 unread", "99+"},
        {QStringLiteral("-1"), "Mail is closed", ""},
    };
    for (const auto &c : cases) {
        answer = c.answer;
        counter.start();
        EXPECT_EQ(counter.summary(), QString::fromUtf8(c.summary));
        EXPECT_EQ(counter.badge(), QString::fromUtf8(c.badge));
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

    std::optional<QString> answer = QStringLiteral("4");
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
