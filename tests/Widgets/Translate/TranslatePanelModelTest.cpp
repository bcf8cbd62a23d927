/*
 * Runs the translate panel model against a fake translator and a fake clipboard writer, with the
 * clipboard itself replaced by a string in the fixture. A model reads that string as it is
 * constructed, so a test changes the string before it makes the model. Whether an engine is there
 * becomes known only once the event loop runs, and the tests wait for that before they press
 * translate. Each accepted press adds a request to the fake, which the test then answers by hand
 * in whatever order it wants to try.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Widgets/Translate/TranslatePanelModel.h"
#include "fakes/FakeClipboardWriter.h"
#include "fakes/FakeTranslator.h"

namespace {

class TranslatePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reader belongs to the class, not to one model, and this lambda points into the
        // fixture. TearDown has to replace it, or a model in a later test would read from a
        // destroyed object.
        TranslatePanelModel::setClipboardReader([this] { return clipboard; });
    }
    void TearDown() override { TranslatePanelModel::setClipboardReader({}); }

    QString clipboard = QStringLiteral("  Hola, ¿cómo estás?");
    FakeTranslator translator;
    FakeClipboardWriter writer;
};

} // namespace

TEST_F(TranslatePanelTest, StartsFromTheCopiedText)
{
    TranslatePanelModel panel;
    EXPECT_EQ(panel.source(), clipboard);
    EXPECT_EQ(panel.target(), QStringLiteral("en"));
    EXPECT_TRUE(panel.result().isEmpty());
    EXPECT_TRUE(panel.failure().isEmpty());
    // The check has not answered when the constructor returns, so canTranslate() is still false
    // although there is text.
    EXPECT_EQ(panel.availability(), TranslatePanelModel::Checking);
    EXPECT_FALSE(panel.canTranslate());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.availability() == TranslatePanelModel::Available; }));
    EXPECT_TRUE(panel.canTranslate());

    const QVariantList targets = panel.targets();
    ASSERT_EQ(targets.size(), 10);
    QStringList ids;
    for (const QVariant &t : targets)
        ids << t.toMap().value("id").toString();
    // The order counts too: the next test picks index 3 and expects "fr".
    EXPECT_EQ(ids, (QStringList{"en", "it", "es", "fr", "de", "pt", "nl", "ja", "zh-Hans", "ko"}));
    for (const QVariant &t : targets)
        EXPECT_FALSE(t.toMap().value("name").toString().isEmpty());

    // Only blanks: nothing to translate.
    panel.setSource(QStringLiteral(" \n\t"));
    EXPECT_FALSE(panel.canTranslate());
    panel.translate();
    EXPECT_TRUE(translator.requests.isEmpty());

    clipboard.clear();
    TranslatePanelModel empty;
    EXPECT_TRUE(empty.source().isEmpty());
}

TEST_F(TranslatePanelTest, NewestPressWinsAndAFailureKeepsTheResult)
{
    TranslatePanelModel panel;
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.canTranslate(); }));
    panel.translate();
    panel.setTargetIndex(3);
    panel.translate();
    ASSERT_EQ(translator.requests.size(), 2);
    // The text goes as it is, leading blanks too.
    EXPECT_EQ(translator.requests[0].text, clipboard);
    EXPECT_EQ(translator.requests[0].target, QStringLiteral("en"));
    EXPECT_EQ(translator.requests[1].target, QStringLiteral("fr"));

    // The answers come in reverse. Request 1 is the newest press, so its text has to survive the
    // older answer that arrives after it.
    translator.requests[1].succeed(QStringLiteral("Salut, comment ça va ?"));
    translator.requests[0].succeed(QStringLiteral("Hello, how are you?"));
    EXPECT_EQ(panel.result(), QStringLiteral("Salut, comment ça va ?"));

    panel.translate();
    translator.requests[2].fail(QStringLiteral("The translation engine failed."));
    EXPECT_EQ(panel.result(), QStringLiteral("Salut, comment ça va ?"));
    EXPECT_EQ(panel.failure(), QStringLiteral("Couldn't translate: The translation engine failed."));

    panel.translate();
    translator.requests[3].succeed(QStringLiteral("Salut !"));
    // A success clears the earlier failure, while the failure above left the earlier result in
    // place.
    EXPECT_TRUE(panel.failure().isEmpty());

    panel.copyTranslation();
    EXPECT_EQ(writer.copied, QStringList{"Salut !"});
}

TEST_F(TranslatePanelTest, ClosingDropsAPendingTranslationAndUnavailableIsSaid)
{
    {
        // The inner scope destroys the model while its request is still open.
        TranslatePanelModel panel;
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.canTranslate(); }));
        panel.translate();
    }
    ASSERT_EQ(translator.requests.size(), 1);
    translator.requests[0].succeed(QStringLiteral("late")); // nobody there: nothing happens

    translator.available = false;
    TranslatePanelModel panel;
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.availability() == TranslatePanelModel::Unavailable; }));
    EXPECT_FALSE(panel.canTranslate());
}
