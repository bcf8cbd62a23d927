/*
 * Checks where panels opened from a tile are put, what closes them and which colours they take.
 * The placement test is plain arithmetic on rectangles. The others load a tile and a panel
 * component from QML, open the panel through the shared PopoverHost and inspect the window it
 * gives for that tile. Since the host outlives each test, the tests end with their panels closed.
 */
#include <QPalette>
#include <QKeyEvent>
#include <QSignalSpy>

#include "Bar/PopoverHost.h"
#include "BarViewFixture.h"

TEST(PopoverHost, PlacesThePanelAtTheEdgeInsideTheScreen)
{
    const QRectF screen(0, 0, 1000, 800);
    const QRectF tile(400, 700, 100, 64);
    const QSizeF size(200, 100);
    using E = WidgetEnvironment;
    // The panel is centred on the tile and kept 6 away from it: x = 400 + 50 - 100 = 350 and y =
    // 700 - 100 - 6 = 594. The sideways edges swap the axes: for Trailing, x = 10 + 100 + 6 = 116
    // and y = 300 + 32 - 50 = 282.
    EXPECT_EQ(PopoverHost::placement(tile, size, E::Top, screen), QPointF(350, 594));
    EXPECT_EQ(PopoverHost::placement(QRectF(400, 10, 100, 64), size, E::Bottom, screen), QPointF(350, 80));
    EXPECT_EQ(PopoverHost::placement(QRectF(10, 300, 100, 64), size, E::Trailing, screen), QPointF(116, 282));
    EXPECT_EQ(PopoverHost::placement(QRectF(890, 300, 100, 64), size, E::Leading, screen), QPointF(684, 282));
    // Near a corner the panel is pulled inside the screen.
    EXPECT_EQ(PopoverHost::placement(QRectF(950, 700, 40, 64), size, E::Top, screen), QPointF(800, 594));
    // Centring would give x = 20 - 100 = -80, and the gap y = 10 - 100 - 6 = -96. Both are raised
    // to 0, even though the panel then covers the tile.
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
    QCoreApplication::sendEvent(host.windowFor(tile), &escape);
    EXPECT_FALSE(host.isOpen(tile));

    // A click elsewhere in the application closes it; a click on the tile is left to the tile.
    host.open(tile, panel);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(350, 530));
    EXPECT_TRUE(host.isOpen(tile));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(host.isOpen(tile));

    // A tile that goes away takes its panel with it.
    host.open(tile, panel);
    // This has to be the last case: `tile` is what the host is asked about, and the pointer is
    // dangling from here on.
    delete tile;
    EXPECT_FALSE(PopoverHost::isPopoverOpen());
    // Four openings and four closings, with one change each, make eight; further signals are
    // accepted.
    EXPECT_GE(changes.size(), 8);
}

// A dark bar on a light desktop (and the other way round): the panel, its own texts and the
// controls in it are all in the bar's scheme.
TEST(PopoverHost, PanelsAreDrawnInTheBarsColourScheme)
{
    const QPalette desktop = QGuiApplication::palette();
    for (const bool dark : {true, false}) {
        // The desktop's text colour is the opposite of what the bar's scheme needs. A control that
        // took its text from the application palette would fail below: with a dark bar, desktop
        // text is black and has lightness 0, where more than 200 is expected.
        const QColor desktopText = dark ? QColor(Qt::black) : QColor(Qt::white);
        QGuiApplication::setPalette(dark ? QPalette(QColor(0xE0, 0xE0, 0xE0), QColor(0xF0, 0xF0, 0xF0))
                                         : QPalette(QColor(0x40, 0x40, 0x40), QColor(0x30, 0x30, 0x30)));
        QPalette p = QGuiApplication::palette();
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, desktopText);
        QGuiApplication::setPalette(p);

        QuickFixture f;
        // The scheme is set on an item around the tile alone. The panel component is declared
        // outside that item, so the panel has to get the scheme by way of the tile it is opened
        // from.
        QQuickItem *root = f.load(QStringLiteral(R"(import QtQuick.Controls
            Item {
                property alias tile: tile
                property alias panel: panel
                Item {
                    WidgetEnvironment.darkScheme: %1
                    Rectangle { id: tile; width: 100; height: 64 }
                }
                Component {
                    id: panel
                    Column {
                        Text { objectName: "text"; text: "Text"; color: WidgetEnvironment.primary }
                        Label { objectName: "label"; text: "Label" }
                        Button { objectName: "button"; text: "Button" }
                        TextField { objectName: "field"; text: "Field" }
                    }
                }
            })")
                                      .arg(dark ? "true" : "false")
                                      .toUtf8());
        ASSERT_TRUE(root);
        auto *tile = root->property("tile").value<QQuickItem *>();
        QQuickItem *content = PopoverHost::shared().open(tile, root->property("panel").value<QQmlComponent *>());
        ASSERT_TRUE(content);
        f.settle();
        const auto reads = [dark](const QColor &color) { return dark ? color.lightness() > 200 : color.lightness() < 60; };
        const auto colorOf = [&](const char *name) { return QuickFixture::find(content, name)->property("color").value<QColor>(); };
        EXPECT_EQ(PopoverHost::shared().windowFor(tile)->color().lightness() < 128, dark);
        EXPECT_TRUE(reads(colorOf("text"))) << dark;
        EXPECT_TRUE(reads(colorOf("label"))) << dark;
        EXPECT_TRUE(reads(colorOf("field"))) << dark;
        QQuickItem *button = QuickFixture::find(content, "button");
        // A button's text colour sits on its content item, not on the button itself.
        EXPECT_TRUE(reads(button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>())) << dark;
        PopoverHost::shared().closeAll();
    }
    // The palette belongs to the whole application, so later tests would otherwise run with the
    // last one set here.
    QGuiApplication::setPalette(desktop);
}
