/*
 * Drives popup menus with simulated mouse and key events and checks the windows they open, the
 * rows shown and the ids reported. A QML tile holds the menu description; popup() shows it through
 * the shared MenuPopup, whose window list has the top level at index 0 and an open submenu after
 * it. Because that popup is shared by the whole process, the fixture closes it after each test.
 * The last test reads the bar's own context menu as plain data, without opening it.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Bar/BarContextMenu.h"
#include "Bar/BarViewFixture.h"
#include "Bar/MenuPopup.h"
#include "Bar/TileMenu.h"
#include "Support/QmlSupport.h"
#include "harness/ItemTexts.h"

namespace {

// Gives null when the level is not open or has no such row; click() then turns that into a test
// failure rather than a crash.
QQuickItem *row(QQuickWindow *window, const QString &name)
{
    return window ? QuickFixture::find(window->contentItem(), name) : nullptr;
}

void click(QQuickItem *item)
{
    // A failure here ends only this helper: the calling test goes on with its next line, with the
    // failure recorded.
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

class TileMenuFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpQmlEngine(engine);
        QQmlComponent c(&engine);
        c.setData(R"(import QtQuick
import Tamsel
Item {
    TileMenu {
        objectName: "menu"
        items: [{text: "Reset", id: "reset"}, {separator: true},
                {text: "Duration", items: [{text: "5 minutes", id: "5"}, {text: "Off", id: "off", enabled: false}]},
                {text: "Reminders", id: "reminders", checkable: true, checked: true}]
    }
})",
                  QUrl(QStringLiteral("qrc:/test/Menu.qml")));
        tile.reset(c.create());
        ASSERT_TRUE(tile) << c.errorString().toStdString();
        menu = tile->findChild<TileMenu *>(QStringLiteral("menu"));
        ASSERT_TRUE(menu);
    }
    // Runs before the fixture's members are destroyed, so the menu is told to close while the tile
    // and the engine still exist.
    void TearDown() override { MenuPopup::shared().close(); }

    QQuickWindow *level(int i) const { return MenuPopup::shared().windows().value(i); }

    QQmlEngine engine;
    std::unique_ptr<QObject> tile;
    TileMenu *menu = nullptr;
};

} // namespace

// The menu shows its rows in a window of its own; a submenu opens beside it; a disabled row
// does nothing; a choice reports its id and closes every level.
TEST_F(TileMenuFixture, ShowsRowsOpensSubmenusAndReportsTheChoice)
{
    QSignalSpy triggered(menu, &TileMenu::triggered);
    menu->popup();
    ASSERT_TRUE(MenuPopup::shared().isOpen());
    QQuickWindow *top = level(0);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->isVisible());
    EXPECT_GT(top->width(), 1);
    // The separator adds no text; the arrow belongs to the row with the submenu and the tick to
    // the checked row.
    EXPECT_EQ(itemTexts(top->contentItem()), (QStringList{"Reset", "Duration", "▸", "✓", "Reminders"}));

    click(row(top, QStringLiteral("menuItem-Duration")));
    ASSERT_EQ(MenuPopup::shared().windows().size(), 2);
    QQuickWindow *sub = level(1);
    EXPECT_EQ(itemTexts(sub->contentItem()), (QStringList{"5 minutes", "Off"}));
    // One pixel of overlap with the parent menu is allowed.
    EXPECT_GE(sub->x(), top->x() + top->width() - 1);

    click(row(sub, QStringLiteral("menuItem-off")));
    EXPECT_TRUE(MenuPopup::shared().isOpen());
    EXPECT_TRUE(triggered.isEmpty());

    click(row(sub, QStringLiteral("menuItem-5")));
    EXPECT_FALSE(MenuPopup::shared().isOpen());
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toString(), QStringLiteral("5"));
}

// Escape closes one level at a time; a press in another of the program's windows closes all;
// the keys pick and choose a row.
TEST_F(TileMenuFixture, ClosesOnEscapeAndOnAClickElsewhere)
{
    QSignalSpy triggered(menu, &TileMenu::triggered);
    menu->popup();
    click(row(level(0), QStringLiteral("menuItem-Duration")));
    ASSERT_EQ(MenuPopup::shared().windows().size(), 2);
    QTest::keyClick(level(1), Qt::Key_Escape);
    EXPECT_EQ(MenuPopup::shared().windows().size(), 1);
    QTest::keyClick(level(0), Qt::Key_Escape);
    EXPECT_FALSE(MenuPopup::shared().isOpen());

    QQuickWindow elsewhere;
    elsewhere.resize(50, 50);
    elsewhere.show();
    menu->popup();
    ASSERT_TRUE(MenuPopup::shared().isOpen());
    QTest::mouseClick(&elsewhere, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(MenuPopup::shared().isOpen());
    EXPECT_TRUE(triggered.isEmpty());

    // Down skips the separator; Return chooses.
    menu->popup();
    QQuickWindow *top = level(0);
    // The first Down lands on Reset, the second on Duration, the third on Reminders. Were the
    // separator counted, three presses would stop at Duration.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(top, Qt::Key_Down);
    QTest::keyClick(top, Qt::Key_Return);
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).toString(), QStringLiteral("reminders"));
}

// A tile gone while its menu is open: the choice reaches nothing.
TEST_F(TileMenuFixture, ChoiceAfterTheTileWentReachesNothing)
{
    menu->popup();
    QQuickWindow *top = level(0);
    ASSERT_TRUE(top);
    // This destroys the TileMenu too, so `menu` must not be used from here on; the row is clicked
    // through the popup's own window.
    tile.reset();
    click(row(top, QStringLiteral("menuItem-reset")));
    EXPECT_FALSE(MenuPopup::shared().isOpen());
}

TEST(BarContextMenu, ItemsInOrder)
{
    QStringList texts;
    // Separators are written as dashes so that their position is compared along with the texts.
    for (const QVariant &item : BarContextMenu::shared().items()) {
        const QVariantMap map = item.toMap();
        texts << (map.value("separator").toBool() ? QStringLiteral("---") : map.value("text").toString());
    }
    EXPECT_EQ(texts, (QStringList{"Add Widgets…", "Settings…", "Hide Tamsel", "---", "Quit Tamsel"}));
}
