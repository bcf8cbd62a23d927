/*
 * Checks where a tile's popover is placed and when it opens and closes. The first test calls the
 * placement function with plain rectangles and needs no window. The second drives the shared host
 * through a real tile and panel, and its steps build on each other: each one opens the panel again
 * after the step before has closed it.
 */
#include <QKeyEvent>
#include <QSignalSpy>

#include "BarViewFixture.h"
#include "Dock/PopoverHost.h"

TEST(PopoverHost, PlacesThePanelAtTheEdgeInsideTheScreen)
{
    const QRectF screen(0, 0, 1000, 800);
    const QRectF tile(400, 700, 100, 64);
    const QSizeF size(200, 100);
    using E = WidgetEnvironment;
    // The panel is centred on the tile with a gap of 6: x is 400 + 50 - 100 = 350 and y is 700 -
    // 100 - 6 = 594. At the trailing edge the axes swap: x is 10 + 100 + 6 = 116 and y is 300 + 32
    // - 50 = 282.
    EXPECT_EQ(PopoverHost::placement(tile, size, E::Top, screen), QPointF(350, 594));
    EXPECT_EQ(PopoverHost::placement(QRectF(400, 10, 100, 64), size, E::Bottom, screen), QPointF(350, 80));
    EXPECT_EQ(PopoverHost::placement(QRectF(10, 300, 100, 64), size, E::Trailing, screen), QPointF(116, 282));
    EXPECT_EQ(PopoverHost::placement(QRectF(890, 300, 100, 64), size, E::Leading, screen), QPointF(684, 282));
    // Near a corner the panel is pulled inside the screen.
    EXPECT_EQ(PopoverHost::placement(QRectF(950, 700, 40, 64), size, E::Top, screen), QPointF(800, 594));
    // Unlimited, this would be (-80, -96); both axes are held at the screen's edge.
    EXPECT_EQ(PopoverHost::placement(QRectF(0, 10, 40, 40), size, E::Top, screen), QPointF(0, 0));
}

TEST(PopoverHost, OpensTogglesAndDismisses)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        property alias tile: tile
        property alias panel: panel
        WidgetEnvironment.dockPopoverEdge: WidgetEnvironment.Top
        Rectangle { id: tile; x: 300; y: 500; width: 100; height: 64 }
        Component { id: panel; Rectangle { implicitWidth: 220; implicitHeight: 120; color: "teal" } }
    })");
    ASSERT_TRUE(root);
    auto *tile = root->property("tile").value<QQuickItem *>();
    auto *panel = root->property("panel").value<QQmlComponent *>();
    PopoverHost &host = PopoverHost::shared();
    QSignalSpy changes(&host, &PopoverHost::openChanged);

    QQuickItem *content = host.toggle(tile, panel);
    ASSERT_TRUE(content);
    EXPECT_TRUE(PopoverHost::isPopoverOpen());
    QQuickWindow *window = host.windowFor(tile);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // The window takes its size from the implicit size of the content.
    EXPECT_EQ(window->size(), QSize(220, 120));
    // Above the tile, centred on it.
    const QPointF tileTop = tile->mapToGlobal(QPointF(50, 0));
    EXPECT_NEAR(window->geometry().center().x(), tileTop.x(), 1);
    EXPECT_LE(window->geometry().bottom(), tileTop.y());

    // The same tile toggles it shut.
    EXPECT_EQ(host.toggle(tile, panel), nullptr);
    EXPECT_FALSE(PopoverHost::isPopoverOpen());

    // Escape closes it.
    host.open(tile, panel);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the panel's window and handled before the call returns, so neither keyboard
    // focus nor waiting is needed.
    QCoreApplication::sendEvent(host.windowFor(tile), &escape);
    EXPECT_FALSE(host.isOpen(tile));

    // A click elsewhere in the application closes it; a click on the tile is left to the tile.
    host.open(tile, panel);
    // The tile covers x 300 to 400 and y 500 to 564, so this click hits it and the next one
    // misses.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(350, 530));
    EXPECT_TRUE(host.isOpen(tile));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(host.isOpen(tile));

    // A tile that goes away takes its panel with it.
    host.open(tile, panel);
    // The pointer is dead after this, so the check asks whether any popover is open and not about
    // this tile.
    delete tile;
    EXPECT_FALSE(PopoverHost::isPopoverOpen());
    // Four openings and four closings, each of which has to be announced.
    EXPECT_GE(changes.size(), 8);
}
