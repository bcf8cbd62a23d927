#include <QSignalSpy>

#include "Bar/DockScroll.h"
#include "BarViewFixture.h"
#include "Widgets/Weather/WeatherService.h"

namespace {

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

TEST(DockBarView, HorizontalBarIsOneRowAndReportsItsScaledSize)
{
    QuickFixture f;
    QQuickItem *view = f.load(R"(DockBarView { hosted: false; activeWidgets: ["clock", "weather", "date"]; userScale: 1.5 })");
    ASSERT_TRUE(view);
    QSignalSpy spy(view, SIGNAL(layout(QSizeF,double)));

    auto *clock = f.find("tile:clock");
    auto *weather = f.find("tile:weather");
    auto *date = f.find("tile:date");
    ASSERT_TRUE(clock && weather && date);
    // Tiles settle their width once their data arrives (here the weather lookup fails, at a
    // moment of its own), and the tiles after one that changed slide to their new places:
    // measured once the last report follows the settled size and each tile stands one
    // spacing (8, drawn at 1.5) after the one before it.
    const auto atRest = [&] {
        if (WeatherService::shared().status() == QStringLiteral("Loading…"))
            return false;
        f.settle(); // a changed width reaches the row at the next frame
        const QRectF a = sceneRect(clock), b = sceneRect(weather), c = sceneRect(date);
        return qFuzzyCompare(b.left() - a.right(), 12.0) && qFuzzyCompare(c.left() - b.right(), 12.0)
               && view->property("lastReported").toSizeF() == view->property("reportedSize").toSizeF();
    };
    EXPECT_TRUE(QuickFixture::waitFor(atRest, 15000)) << WeatherService::shared().status().toStdString();
    EXPECT_EQ(clock->height(), 64);
    const QRectF a = sceneRect(clock), b = sceneRect(weather), c = sceneRect(date);
    EXPECT_DOUBLE_EQ(a.top(), b.top());
    EXPECT_DOUBLE_EQ(b.top(), c.top());
    EXPECT_LT(a.right(), b.left());
    EXPECT_LT(b.right(), c.left());

    // Padding 14 + 8 around the row; the whole bar is drawn at the user's scale.
    auto *bar = f.find("bar");
    const qreal rowWidth = clock->width() + weather->width() + date->width() + 16;
    EXPECT_DOUBLE_EQ(bar->implicitWidth(), rowWidth + 16);
    EXPECT_DOUBLE_EQ(bar->implicitHeight(), 64 + 16);
    EXPECT_DOUBLE_EQ(view->property("barScale").toDouble(), 1.5);
    const QSizeF reported = view->property("reportedSize").toSizeF();
    EXPECT_EQ(reported, QSizeF(std::ceil((rowWidth + 16 + 28) * 1.5), std::ceil((80 + 28) * 1.5)));

    // A bar wider than the screen shrinks until it fits.
    view->setProperty("availableSize", QSizeF(300, 900));
    f.settle();
    const qreal settledRow = clock->width() + weather->width() + date->width() + 16;
    EXPECT_NEAR(view->property("barScale").toDouble(), 300.0 / (settledRow + 16 + 28), 1e-9);
}

TEST(DockBarView, SideBarPacksRowsOfTheChosenWidth)
{
    QuickFixture f;
    QQuickItem *view = f.load(R"(DockBarView { hosted: false;
        placement: Enums.DockPlacement.left; verticalWidth: 420
        activeWidgets: ["clock", "weather", "date", "stopwatch", "timer"] })");
    ASSERT_TRUE(view);
    auto *rows = f.find("rows");
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(rows->width(), 420);
    // Every row spans the full width: its tiles' right edges end at the rows' right edge.
    int rowCount = 0;
    qreal lastY = -1;
    for (const char *k : {"tile:clock", "tile:weather", "tile:date", "tile:stopwatch", "tile:timer"}) {
        QQuickItem *tile = f.find(k);
        ASSERT_TRUE(tile) << k;
        EXPECT_LE(tile->x() + tile->width(), 420 + 1e-9);
        if (tile->y() != lastY) {
            ++rowCount;
            lastY = tile->y();
        }
    }
    EXPECT_LT(rowCount, 5) << "tiles narrower than the width should share rows";
    EXPECT_GT(rowCount, 0);
}

TEST(DockBarView, FreeformBoxWithoutStoredSize)
{
    QuickFixture f;
    QQuickItem *view = f.load(R"(DockBarView { hosted: false; placement: Enums.DockPlacement.freeform; activeWidgets: ["clock", "weather"] })");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("reportedSize").toSizeF(), QSizeF(668, 198));
    EXPECT_DOUBLE_EQ(view->property("barScale").toDouble(), 1);
    // The packed block fills the box, scaled by at most 1.6.
    auto *rows = f.find("rows");
    ASSERT_TRUE(rows);
    EXPECT_GT(rows->scale(), 0);
    EXPECT_LE(rows->scale(), 1.6);
    const QRectF box = sceneRect(f.find("arrangement"));
    const QRectF block = sceneRect(rows);
    EXPECT_NEAR(block.center().x(), box.center().x(), 0.5);
    EXPECT_LE(block.width(), box.width() + 0.5);
    EXPECT_LE(block.height(), box.height() + 0.5);
}

TEST(DockBarView, ScrollingStripHoldsToTheLimitAndPullsTheOffsetBack)
{
    QuickFixture f;
    QQuickItem *view = f.load(R"(DockBarView { hosted: false;
        placement: Enums.DockPlacement.bottomEdge; barOverflow: Enums.BarOverflow.scroll; availableSize: Qt.size(400, 900)
        activeWidgets: ["clock", "weather", "date", "stopwatch", "timer", "moonPhase"] })");
    ASSERT_TRUE(view);
    auto *strip = f.find("strip");
    ASSERT_TRUE(strip);
    EXPECT_DOUBLE_EQ(strip->width(), 400 - 44);
    EXPECT_TRUE(strip->clip());
    DockScroll &scroll = DockScroll::shared();
    const qreal natural = strip->property("natural").toDouble();
    EXPECT_DOUBLE_EQ(scroll.maxOffset(), natural - 356);

    scroll.setOffset(scroll.maxOffset());
    f.settle();
    auto *clock = f.find("tile:clock");
    EXPECT_NEAR(sceneRect(clock).left() - sceneRect(strip).left(), -scroll.maxOffset(), 1e-6);

    // Fewer tiles: the offset follows the smaller overflow, then 0 when everything fits.
    view->setProperty("activeWidgets", QStringList{"clock", "weather", "date", "stopwatch"});
    f.settle();
    EXPECT_DOUBLE_EQ(scroll.offset(), scroll.maxOffset());
    view->setProperty("activeWidgets", QStringList{"clock"});
    f.settle();
    EXPECT_EQ(scroll.maxOffset(), 0);
    EXPECT_EQ(scroll.offset(), 0);
    EXPECT_FALSE(strip->clip());
}

TEST(DockBarView, EmptyBarShowsTheHintAndEditModeMarksTiles)
{
    QuickFixture f;
    QQuickItem *view = f.load(R"(DockBarView { hosted: false; activeWidgets: [] })");
    ASSERT_TRUE(view);
    auto *bar = f.find("bar");
    EXPECT_GT(bar->implicitWidth(), 16 + 24) << "the hint tile gives the empty bar its width";

    view->setProperty("activeWidgets", QStringList{"clock", "stocksPage2"});
    view->setProperty("isEditing", true);
    f.settle();
    QSignalSpy removed(view, SIGNAL(removeWidget(QString)));
    auto *clock = f.find("tile:clock");
    ASSERT_TRUE(clock);
    // The remove button sits 5 points outside the top-left corner.
    const QPointF corner = clock->mapToScene(QPointF(3, 3));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, corner.toPoint());
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.first().first().toString(), QStringLiteral("clock"));

    // Extra pages have no remove button: the click lands on the drag outline instead.
    auto *page = f.find("tile:stocksPage2");
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, page->mapToScene(QPointF(3, 3)).toPoint());
    EXPECT_EQ(removed.size(), 1);
}
