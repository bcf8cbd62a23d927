#include <QColor>
#include <QFont>
#include <QTest>

#include "Bar/WidgetEnvironment.h"
#include "BarViewFixture.h"

TEST(WidgetEnvironment, DescendantsReadTheNearestValueOrTheDefault)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        property alias inner: inner
        property alias outer: outer
        property alias loose: loose
        Item { id: loose }
        Item {
            id: outer
            WidgetEnvironment.tileMaxWidth: 224
            WidgetEnvironment.dockPopoverEdge: WidgetEnvironment.Trailing
            Item { Item { id: inner; WidgetEnvironment.widgetTint: "red" } }
        }
    })");
    ASSERT_TRUE(root);
    auto env = [&](const char *name) {
        return WidgetEnvironment::of(root->property(name).value<QQuickItem *>());
    };
    // Defaults with no ancestor setting anything.
    EXPECT_TRUE(std::isinf(env("loose")->tileMaxWidth()));
    EXPECT_EQ(env("loose")->dockPopoverEdge(), WidgetEnvironment::Top);
    EXPECT_FALSE(env("loose")->widgetTint().isValid());
    // Inherited through items that set nothing, and overridden where set.
    EXPECT_EQ(env("inner")->tileMaxWidth(), 224);
    EXPECT_EQ(env("inner")->dockPopoverEdge(), WidgetEnvironment::Trailing);
    EXPECT_EQ(env("inner")->widgetTint(), QColor(Qt::red));
    EXPECT_FALSE(env("outer")->widgetTint().isValid());

    // Changes reach descendants; a reset falls back to the default.
    env("outer")->setTileMaxWidth(300);
    EXPECT_EQ(env("inner")->tileMaxWidth(), 300);
    env("outer")->resetTileMaxWidth();
    EXPECT_TRUE(std::isinf(env("inner")->tileMaxWidth()));

    // Moving an item under another provider takes that provider's values.
    auto *inner = root->property("inner").value<QQuickItem *>();
    auto *loose = root->property("loose").value<QQuickItem *>();
    WidgetEnvironment::of(loose)->setTileMaxWidth(111);
    inner->setParentItem(loose);
    EXPECT_EQ(WidgetEnvironment::of(inner)->tileMaxWidth(), 111);
}

// The shared tints are the scheme's foreground at fixed opacities, and bindings to them through
// another item's environment follow a change of scheme above it.
TEST(WidgetEnvironment, ForegroundTintsFollowTheScheme)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        WidgetEnvironment.darkScheme: true
        Item {
            id: tile
            objectName: "tile"
            readonly property color primary: WidgetEnvironment.primary
            Text { objectName: "label"; color: tile.WidgetEnvironment.secondary; font.pixelSize: WidgetEnvironment.Footnote }
        }
    })");
    ASSERT_TRUE(root);
    WidgetEnvironment *env = WidgetEnvironment::of(f.find("tile"));
    QQuickItem *label = f.find("label");
    struct Case { QColor (WidgetEnvironment::*tint)() const; qreal alpha; };
    const Case cases[] = {{&WidgetEnvironment::secondary, 0.55}, {&WidgetEnvironment::tertiary, 0.35},
                          {&WidgetEnvironment::separator, 0.15}, {&WidgetEnvironment::fill, 0.09}};
    for (const bool dark : {true, false}) {
        WidgetEnvironment::of(root)->setDarkScheme(dark);
        const qreal level = dark ? 1 : 0;
        for (const Case &c : cases)
            EXPECT_EQ((env->*c.tint)(), QColor::fromRgbF(level, level, level, c.alpha)) << dark << c.alpha;
        // A text keeps its colour at eight bits a channel.
        EXPECT_EQ(label->property("color").value<QColor>().rgba(), QColor::fromRgbF(level, level, level, 0.55).rgba()) << dark;
    }
    EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), 11);
}

TEST(Tile, ShrinksItsContentToTheWidthCap)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Column {
        WidgetEnvironment.tileMaxWidth: 224
        Tile { objectName: "fits"; horizontalPadding: 12; Item { implicitWidth: 150; implicitHeight: 30 } }
        Tile { objectName: "shrinks"; horizontalPadding: 12; Item { implicitWidth: 250; implicitHeight: 30 } }
        Tile { objectName: "half"; horizontalPadding: 12; Item { implicitWidth: 500; implicitHeight: 30 } }
        Item {
            WidgetEnvironment.tileMaxWidth: Infinity
            Tile { objectName: "free"; horizontalPadding: 14; Item { implicitWidth: 900; implicitHeight: 30 } }
        }
    })");
    ASSERT_TRUE(root);
    struct Case { const char *name; qreal scale, width; };
    for (const Case c : {Case{"fits", 1, 174}, Case{"shrinks", 0.8, 224}, Case{"half", 0.5, 274}, Case{"free", 1, 928}}) {
        QQuickItem *tile = f.find(c.name);
        ASSERT_TRUE(tile) << c.name;
        EXPECT_DOUBLE_EQ(tile->property("contentScale").toDouble(), c.scale) << c.name;
        EXPECT_DOUBLE_EQ(tile->implicitWidth(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(tile->implicitHeight(), 64) << c.name;
    }
}

TEST(SharedPieces, LoadAndDraw)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Row {
        RingGauge { width: 40; height: 40; value: 0.5; tint: "orange"; lineWidth: 4; Text { text: "50" } }
        Sparkline { width: 60; height: 20; values: [1, 3, 2]; color: "green" }
        Sparkline { objectName: "empty"; width: 60; height: 20; values: [1] }
        SymbolIcon { name: "clock" }
        AccentTinted { objectName: "tinted"; fallback: "orange" }
    })");
    ASSERT_TRUE(root);
    EXPECT_FALSE(f.find("empty")->isVisible());
    EXPECT_EQ(f.find("tinted")->property("color").value<QColor>(), QColor("orange"));
    // The software renderer draws them: something other than the clear background shows.
    const QImage image = f.window->grabWindow();
    bool drawn = false;
    for (int x = 0; x < 100 && !drawn; ++x)
        for (int y = 0; y < 40 && !drawn; ++y)
            drawn = image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y) != image.pixelColor(0, 0);
    EXPECT_TRUE(drawn);
}

// A gauge jumps on the small moves between samples, animates only the large ones, and draws
// nothing for a move of less than a pixel of its arc.
TEST(SharedPieces, RingGaugeAnimatesOnlyLargeSteps)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        RingGauge { objectName: "gauge"; width: 40; height: 40; value: 0.5 }
    })");
    ASSERT_TRUE(root);
    QQuickItem *gauge = f.find("gauge");
    const auto end = [&] { return gauge->property("end").toReal(); };
    const qreal pixel = 1 / (2 * M_PI * 20);
    ASSERT_NEAR(end(), 0.5, pixel);
    const qreal half = end();
    gauge->setProperty("value", 0.5 + pixel / 4);
    EXPECT_EQ(end(), half);
    gauge->setProperty("value", 0.56);
    EXPECT_NEAR(end(), 0.56, pixel);
    gauge->setProperty("value", 0.9);
    EXPECT_LT(end(), 0.9 - pixel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(end() - 0.9) <= pixel; }, 2000));
}

// A gauge's step is one frame: nothing it draws asks for another one after it.
TEST(SharedPieces, RingGaugeStepDrawsOneFrame)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        RingGauge { objectName: "gauge"; width: 40; height: 40; value: 0.5 }
    })");
    ASSERT_TRUE(root);
    QSignalSpy frames(f.window.get(), &QQuickWindow::frameSwapped);
    f.find("gauge")->setProperty("value", 0.55);
    ASSERT_TRUE(frames.wait(5000));
    // A follow-up frame would come within a few milliseconds of the first.
    EXPECT_FALSE(frames.wait(300)) << frames.count() << " frames";
    // Drawn as before: the arc past the bottom, only the faint track at the left.
    const QImage image = f.window->grabWindow();
    const QColor bottom = image.pixelColor(19, 40), left = image.pixelColor(1, 20);
    EXPECT_TRUE(bottom.blue() > 200 && bottom.red() < 100) << bottom.name().toStdString();
    EXPECT_GT(left.red(), 150) << left.name().toStdString();
}

// A sparkline's new sample is one frame, and the line is whole at the chart's top edge: half of
// it lies above the frame.
TEST(SharedPieces, SparklineSampleDrawsOneFrameAndWholeLine)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        width: 100; height: 50
        Sparkline { objectName: "spark"; x: 10; y: 10; width: 60; height: 20; values: [1, 2, 2]; color: "#00ff00" }
    })");
    ASSERT_TRUE(root);
    QSignalSpy frames(f.window.get(), &QQuickWindow::frameSwapped);
    f.find("spark")->setProperty("values", QVariant::fromValue(QList<qreal>{1, 3, 2}));
    ASSERT_TRUE(frames.wait(5000));
    EXPECT_FALSE(frames.wait(300)) << frames.count() << " frames";
    // The peak is at (30, 0) of the chart: drawn on its top row and, partly, on the row above it
    // (over the white window).
    const QImage image = f.window->grabWindow();
    const QColor onTop = image.pixelColor(40, 10), above = image.pixelColor(40, 9);
    EXPECT_LT(onTop.red(), 100) << onTop.name().toStdString();
    EXPECT_LT(above.red(), 200) << above.name().toStdString();
    EXPECT_EQ(above.green(), 255) << above.name().toStdString();
}
