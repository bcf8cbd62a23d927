/*
 * Drives the widget in a real window from the click on its tile to the clipboard, which checks the
 * bindings between the QML items and DevToolsPanelModel.
 */
#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Widgets/DevTools/DevToolsPanelModel.h"
#include "fakes/FakeClipboardWriter.h"

namespace {

// The panel follows the typed input, and Ctrl+Shift+C copies the result as plain text.
TEST(DevToolsView, TypingAndCopying)
{
    // Made before the widget loads, so that it is in place when the shortcut copies.
    FakeClipboardWriter clipboard;
    QuickFixture f;
    QQuickItem *tile = f.load("DevToolsWidget { }");
    ASSERT_TRUE(tile);
    // The click opens the popover, which is a window of its own and is found through the host by
    // its tile.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene(QPointF(10, 10)).toPoint());
    f.settle();
    QQuickWindow *popover = PopoverHost::shared().windowFor(tile);
    ASSERT_TRUE(popover);
    QQuickItem *panel = popover->contentItem()->childItems().value(0);
    auto *tools = panel->findChild<DevToolsPanelModel *>();
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->password().size(), 20); // made when the panel shows

    tools->setTool(DevToolsPanelModel::Base64);
    QQuickItem *editor = QuickFixture::find(panel, QStringLiteral("editor"));
    ASSERT_TRUE(editor && editor->isVisible());
    editor->setProperty("text", QStringLiteral("hi"));
    f.settle();
    EXPECT_EQ(QuickFixture::find(panel, QStringLiteral("output"))->property("text").toString(), QStringLiteral("aGk="));

    // Shortcuts fire only in an active window, so the key has to wait for activation.
    popover->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popover));
    QTest::keyClick(popover, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard.copied, QStringList{QStringLiteral("aGk=")});
    // The popover host is shared, so an open popover would carry over into later tests.
    PopoverHost::shared().closeAll();
    f.settle();
}

} // namespace
