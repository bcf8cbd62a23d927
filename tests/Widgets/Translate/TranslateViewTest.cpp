/*
 * Drives the translate tile through its real view: clicks the tile, looks up items in the popover
 * by name, presses buttons and reads back text and visibility. The translator and the clipboard
 * writer are fakes, and the clipboard is a local string that the test updates itself. A single
 * test runs through all the stages in order, since the second opening depends on what the first
 * one copied.
 */
#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Widgets/Translate/TranslatePanelModel.h"
#include "fakes/FakeClipboardWriter.h"
#include "fakes/FakeTranslator.h"

namespace {

// Clicks the tile at (20, 20) in its own coordinates and returns the first item inside its popover
// window. The result is null when the tile has no popover or the popover is empty, so callers
// assert on it.
QQuickItem *openPanel(QuickFixture &f, QQuickItem *tile)
{
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene(QPointF(20, 20)).toPoint());
    f.settle();
    QQuickWindow *window = PopoverHost::shared().windowFor(tile);
    return window ? window->contentItem()->childItems().value(0) : nullptr;
}

} // namespace

// Each opening starts from the clipboard; after "Copy Translation" the next one shows the copy.
TEST(TranslateView, OpeningTranslatingCopyingAndReopening)
{
    FakeTranslator translator;
    FakeClipboardWriter writer;
    QString clipboard = QStringLiteral("Hola");
    // The lambda refers to a local variable, so the last line of the test has to take the reader
    // away again.
    TranslatePanelModel::setClipboardReader([&] { return clipboard; });
    QuickFixture f;
    QQuickItem *tile = f.load("TranslateWidget { }");
    ASSERT_TRUE(tile);

    QQuickItem *panel = openPanel(f, tile);
    ASSERT_TRUE(panel);
    EXPECT_EQ(QuickFixture::find(panel, QStringLiteral("source"))->property("text").toString(), QStringLiteral("Hola"));
    EXPECT_FALSE(QuickFixture::find(panel, QStringLiteral("result"))->isVisible());
    EXPECT_FALSE(QuickFixture::find(panel, QStringLiteral("unavailable"))->isVisible());
    QQuickItem *button = QuickFixture::find(panel, QStringLiteral("translate"));
    // The engine check answers through the event loop, so the press has to wait until the button
    // is enabled.
    ASSERT_TRUE(QuickFixture::waitFor([&] { return button->isEnabled(); }));
    // Emitting clicked directly runs the handler without needing the button's position in the
    // popover window.
    QMetaObject::invokeMethod(button, "clicked");
    ASSERT_EQ(translator.requests.size(), 1);
    translator.requests[0].succeed(QStringLiteral("Hello"));
    f.settle();
    EXPECT_TRUE(QuickFixture::find(panel, QStringLiteral("result"))->isVisible());
    QMetaObject::invokeMethod(QuickFixture::find(panel, QStringLiteral("copy")), "clicked");
    EXPECT_EQ(writer.copied, QStringList{"Hello"});
    // The fake writer does not touch the local string, so the test carries the copy over for the
    // next opening to read.
    clipboard = writer.copied.last();

    PopoverHost::shared().closeAll();
    f.settle();
    // The item pointers from before belong to the closed popover, so the panel is looked up anew.
    panel = openPanel(f, tile);
    ASSERT_TRUE(panel);
    EXPECT_EQ(QuickFixture::find(panel, QStringLiteral("source"))->property("text").toString(), QStringLiteral("Hello"));
    EXPECT_FALSE(QuickFixture::find(panel, QStringLiteral("result"))->isVisible());
    PopoverHost::shared().closeAll();

    // No engine: the popover says what is missing.
    translator.available = false;
    f.settle();
    panel = openPanel(f, tile);
    ASSERT_TRUE(panel);
    QQuickItem *unavailable = QuickFixture::find(panel, QStringLiteral("unavailable"));
    ASSERT_TRUE(QuickFixture::waitFor([&] { return unavailable->isVisible(); }));
    EXPECT_EQ(unavailable->property("text").toString(),
              QStringLiteral("Translate needs an offline translation engine (apertium) and a language pair installed."));
    PopoverHost::shared().closeAll();
    TranslatePanelModel::setClipboardReader({});
}
