/*
 * Drives the Ask tile and its popover through a real Qt Quick scene, with a fake language model
 * behind the shared assistant. A request or a click opens the panel, whose items are then found by
 * object name and compared with the state of the model. The tests call settle before looking at
 * most visual results, since bindings and windows need the event loop to catch up.
 */
#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Support/AppNotifications.h"
#include "Widgets/Ask/AskAssistant.h"
#include "fakes/FakeLanguageModel.h"

namespace {

// The panel is the first child of the popover window's content item. Gives null when the tile has
// no window or the window is still empty, so callers assert on it.
QQuickItem *panelOf(QQuickItem *tile)
{
    QQuickWindow *window = PopoverHost::shared().windowFor(tile);
    return window ? window->contentItem()->childItems().value(0) : nullptr;
}

class AskViewTest : public ::testing::Test
{
protected:
    // The popover host and the assistant are shared and outlive each test. Without this, messages
    // left by one test would upset the message counts of the next. The fixture's members are still
    // alive at this point.
    void TearDown() override
    {
        PopoverHost::shared().closeAll();
        AskAssistant::shared().newChat();
    }

    FakeLanguageModel model;
    QuickFixture f;
};

} // namespace

// The open-widget request opens the chat for "ask" only, and never closes it.
TEST_F(AskViewTest, OpensOnItsOwnKindAndExplainsAMissingModel)
{
    model.state = LanguageModel::Availability::noModel;
    QQuickItem *tile = f.load("AskWidget { }");
    ASSERT_TRUE(tile);
    // "Ask" and "ask " show that the match is exact, with no case folding or trimming.
    for (const char *other : {"quick", "", "Ask", "ask ", "translate"}) {
        emit AppNotifications::shared().openWidget(QString::fromLatin1(other));
        f.settle(20);
        EXPECT_FALSE(PopoverHost::shared().isOpen(tile)) << other;
    }
    // The second round meets a panel that is already open, where a toggle would close it.
    for (int i = 0; i < 2; ++i) {
        emit AppNotifications::shared().openWidget(QStringLiteral("ask"));
        f.settle();
        EXPECT_TRUE(PopoverHost::shared().isOpen(tile));
    }
    QQuickItem *panel = panelOf(tile);
    ASSERT_TRUE(panel);
    QQuickItem *reason = QuickFixture::find(panel, QStringLiteral("reason"));
    QQuickItem *prompt = QuickFixture::find(panel, QStringLiteral("prompt"));
    ASSERT_TRUE(reason && prompt);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->property("text").toString(),
              QStringLiteral("Ask needs an on-device language model, and none is installed."));
    EXPECT_FALSE(prompt->isEnabled());
    EXPECT_FALSE(QuickFixture::find(panel, QStringLiteral("newChat"))->isEnabled());
    EXPECT_TRUE(model.instructions.isEmpty());
}

TEST_F(AskViewTest, ReturnSendsThePromptAndTheFieldWaitsForTheAnswer)
{
    QQuickItem *tile = f.load("AskWidget { }");
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene(QPointF(20, 20)).toPoint());
    f.settle();
    QQuickItem *panel = panelOf(tile);
    ASSERT_TRUE(panel);
    QQuickItem *prompt = QuickFixture::find(panel, QStringLiteral("prompt"));
    ASSERT_TRUE(prompt && prompt->isEnabled());
    EXPECT_FALSE(QuickFixture::find(panel, QStringLiteral("reason"))->isVisible());

    prompt->forceActiveFocus();
    prompt->setProperty("text", QStringLiteral("  Why is the sky blue?  "));
    // The key goes to the panel's own window, not to the fixture's, and reaches the prompt because
    // it was given focus first.
    QTest::keyClick(panel->window(), Qt::Key_Return);
    ASSERT_EQ(model.pending.size(), 1);
    EXPECT_EQ(model.pending[0].prompt, QStringLiteral("Why is the sky blue?"));
    EXPECT_TRUE(prompt->property("text").toString().isEmpty());
    f.settle();
    EXPECT_FALSE(prompt->isEnabled());
    EXPECT_TRUE(QuickFixture::find(panel, QStringLiteral("thinking"))->isVisible());
    EXPECT_TRUE(QuickFixture::find(panel, QStringLiteral("newChat"))->isEnabled());

    // The reply shows while it is written, below the question, and joins the list when whole.
    QQuickItem *streaming = QuickFixture::find(panel, QStringLiteral("streaming"));
    ASSERT_TRUE(streaming);
    EXPECT_FALSE(streaming->isVisible());
    model.pending[0].write(QStringLiteral("Rayleigh "));
    f.settle();
    EXPECT_TRUE(streaming->isVisible());
    // Only the question is counted, as the unfinished reply is shown in an item of its own.
    EXPECT_EQ(QuickFixture::find(panel, QStringLiteral("conversation"))->property("count").toInt(), 1);
    // The final answer carries the whole text, not just what was still to come.
    model.pending[0].answer(QStringLiteral("Rayleigh *scattering*."));
    f.settle();
    EXPECT_FALSE(streaming->isVisible());
    EXPECT_TRUE(prompt->isEnabled());
    EXPECT_EQ(QuickFixture::find(panel, QStringLiteral("conversation"))->property("count").toInt(), 2);
}
