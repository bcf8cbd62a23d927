#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Widgets/Ask/AskAssistant.h"
#include "fakes/FakeLanguageModel.h"
#include "fakes/FakeUrlOpener.h"

namespace {

using Availability = LanguageModel::Availability;

QStringList lines(const AskAssistant &assistant)
{
    QStringList list;
    for (const ChatMessage &message : assistant.messages())
        list << (message.fromUser ? QStringLiteral("> ") : QStringLiteral("< ")) + message.text;
    return list;
}

} // namespace

TEST(AskAssistant, SaysWhyTheModelCannotBeUsed)
{
    FakeLanguageModel model;
    AskAssistant assistant(&model);
    const QList<std::pair<Availability, QString>> cases = {
        {Availability::available, QString()},
        {Availability::noModel, "Ask needs an on-device language model, and none is installed."},
        {Availability::deviceNotEligible, "This computer can't run the on-device language model."},
        {Availability::notEnabled, "Turn on the on-device language model in its settings to use Ask."},
        {Availability::notReady, "The on-device language model is still getting ready. Try again in a little while."},
        {Availability::otherReason, "The on-device language model isn't available right now."},
    };
    QSignalSpy changed(&assistant, &AskAssistant::unavailableReasonChanged);
    for (const auto &[state, text] : cases) {
        model.state = state;
        // Asked afresh: nothing cached from the previous state.
        EXPECT_EQ(assistant.unavailableReason().value_or(QString()), text);
        assistant.recheck();
        EXPECT_EQ(assistant.unavailableText(), text);
    }
    EXPECT_EQ(changed.count(), 5);

    // A question that still arrives gets the reason as its answer; no conversation is made.
    model.state = Availability::noModel;
    assistant.ask(QStringLiteral("Hello?"));
    EXPECT_EQ(lines(assistant), (QStringList{"> Hello?", "< Ask needs an on-device language model, and none is installed."}));
    EXPECT_FALSE(assistant.isThinking());
    EXPECT_TRUE(model.instructions.isEmpty());
    EXPECT_FALSE(assistant.hasConversation());
}

TEST(AskAssistant, OneConversationAnswersInTurnUntilNewChat)
{
    FakeLanguageModel model;
    AskAssistant assistant(&model);
    QSignalSpy thinking(&assistant, &AskAssistant::isThinkingChanged);

    // A blank prompt is ignored and keeps the field; a padded one is sent trimmed.
    EXPECT_FALSE(assistant.send(QStringLiteral(" \n\t ")));
    EXPECT_TRUE(assistant.messages().isEmpty());
    EXPECT_TRUE(assistant.send(QStringLiteral("  What is 2+2?\n")));
    EXPECT_TRUE(assistant.isThinking());
    ASSERT_EQ(model.pending.size(), 1);
    EXPECT_EQ(model.pending[0].prompt, QStringLiteral("What is 2+2?"));
    EXPECT_EQ(model.instructions, QStringList{AskAssistant::instructions()});
    model.pending[0].answer(QStringLiteral("**4**"));
    EXPECT_FALSE(assistant.isThinking());
    EXPECT_EQ(thinking.count(), 2);

    // The follow-up goes to the same conversation; an error keeps it.
    assistant.ask(QStringLiteral("And times 3?"));
    ASSERT_EQ(model.pending.size(), 2);
    EXPECT_EQ(model.pending[1].conversation, 1);
    EXPECT_EQ(model.pending[1].earlierPrompts, QStringList{"What is 2+2?"});
    model.pending[1].fail(QStringLiteral("The model ran out of time."));
    assistant.ask(QStringLiteral("Again?"));
    EXPECT_EQ(model.pending[2].conversation, 1);
    model.pending[2].answer(QStringLiteral("12"));
    EXPECT_EQ(lines(assistant), (QStringList{"> What is 2+2?", "< **4**", "> And times 3?",
                                             "< Sorry, I couldn't answer that: The model ran out of time.",
                                             "> Again?", "< 12"}));
    EXPECT_EQ(assistant.messageList().at(1).toMap().value("richText").toString(),
              QStringLiteral("<span style=\"white-space:pre-wrap\"><b>4</b></span>"));

    // "New chat" while an answer is on its way: the list empties at once, the late answer is
    // dropped, thinking ends, and the next question starts a new conversation.
    assistant.ask(QStringLiteral("Tell me a story"));
    EXPECT_TRUE(assistant.isThinking());
    assistant.newChat();
    EXPECT_TRUE(assistant.messages().isEmpty());
    model.pending[3].answer(QStringLiteral("Once upon a time…"));
    EXPECT_TRUE(assistant.messages().isEmpty());
    EXPECT_FALSE(assistant.isThinking());
    assistant.ask(QStringLiteral("Hi"));
    EXPECT_EQ(model.pending[4].conversation, 2);
    EXPECT_TRUE(model.pending[4].earlierPrompts.isEmpty());
}

TEST(AskAssistant, OnlyWebLinksOpen)
{
    FakeUrlOpener opener;
    AskAssistant assistant(nullptr);
    for (const char *link : {"https://example.org/a?b=c", "http://example.org", "javascript:alert(1)",
                             "file:///etc/passwd", "data:text/html,hi", "mailto:a@b.c", "https://"})
        assistant.openLink(QString::fromLatin1(link));
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl("https://example.org/a?b=c"), QUrl("http://example.org")}));
}

// The reply shows as it is written and joins the messages when whole; Stop keeps what was
// written so far and frees the field; the panel's look asks the model to look again.
TEST(AskAssistant, StreamedReplyAndStop)
{
    FakeLanguageModel model;
    AskAssistant assistant(&model);
    assistant.recheck();
    EXPECT_EQ(model.refreshes, 1);
    QSignalSpy streaming(&assistant, &AskAssistant::streamingTextChanged);

    assistant.ask(QStringLiteral("Hi"));
    model.pending[0].write(QStringLiteral("Hel"));
    model.pending[0].write(QStringLiteral("lo *there*"));
    EXPECT_EQ(assistant.streamingText(), QStringLiteral("Hello *there*"));
    EXPECT_EQ(assistant.streamingRichText(), QStringLiteral("<span style=\"white-space:pre-wrap\">Hello <i>there</i></span>"));
    EXPECT_EQ(lines(assistant), QStringList{"> Hi"});
    model.pending[0].answer(QStringLiteral("Hello *there*"));
    EXPECT_TRUE(assistant.streamingText().isEmpty());
    EXPECT_EQ(lines(assistant), (QStringList{"> Hi", "< Hello *there*"}));
    // The first piece shows at once; the second, so soon after, waited for the whole reply.
    EXPECT_EQ(streaming.count(), 2);

    assistant.ask(QStringLiteral("Count to 100"));
    model.pending[1].write(QStringLiteral("1, 2, 3"));
    assistant.stop();
    EXPECT_FALSE(assistant.isThinking());
    EXPECT_TRUE(assistant.streamingText().isEmpty());
    model.pending[1].write(QStringLiteral(", 4"));
    model.pending[1].answer(QStringLiteral("1, 2, 3, 4"));
    EXPECT_EQ(lines(assistant), (QStringList{"> Hi", "< Hello *there*", "> Count to 100", "< 1, 2, 3"}));
    // The same conversation goes on.
    assistant.ask(QStringLiteral("Thanks"));
    EXPECT_EQ(model.pending[2].conversation, 1);
}

// A model that writes a flood of tiny pieces: the reply is drawn again a few times a second,
// not once per piece, the last pieces show after a pause, and no more than the longest reply.
TEST(AskAssistant, FastPiecesAreDrawnAFewTimesASecond)
{
    FakeLanguageModel model;
    AskAssistant assistant(&model);
    QSignalSpy streaming(&assistant, &AskAssistant::streamingTextChanged);
    assistant.ask(QStringLiteral("Say x a lot"));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20000; ++i) {
        model.pending[0].write(QStringLiteral("x"));
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    const qint64 took = clock.elapsed();
    const qsizetype drawn = streaming.count();
    EXPECT_LE(drawn, 1 + took / 250);
    EXPECT_TRUE(QTest::qWaitFor([&] { return streaming.count() == drawn + 1; }, 1000));
    EXPECT_EQ(assistant.streamingText().size(), 20000);

    model.pending[0].write(QString(LanguageModel::maxAnswerLength, QLatin1Char('y')));
    EXPECT_EQ(assistant.streamingText().size(), LanguageModel::maxAnswerLength);
}
