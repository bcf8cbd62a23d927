#include "Bar/BarViewFixture.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Settings/WidgetEditing.h"
#include "StoredOrder.h"

using K = WidgetKind;

namespace {

bool near(const QRectF &a, const QRectF &b)
{
    return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5 && std::abs(a.width() - b.width()) < 0.5
           && std::abs(a.height() - b.height()) < 0.5;
}

QRectF globalRect(QQuickItem *item)
{
    const QPointF a = item->mapToGlobal(QPointF(0, 0));
    const QPointF b = item->mapToGlobal(QPointF(item->width(), item->height()));
    return QRectF(a, b);
}

} // namespace

// The real bar view in edit mode, driven by the mouse: dragging the first tile past the middle
// of the second swaps them on the bar and in the stored order.
TEST(BarDrag, DraggingATileReordersTheBarAndStoresTheOrder)
{
    Preferences &prefs = Preferences::shared();
    prefs.setWidgetOrder({K::clock, K::weather, K::date, K::crypto});
    prefs.setEnabledWidgets({K::clock, K::weather, K::date});
    WidgetEditing &editing = WidgetEditing::shared();
    editing.setGalleryWindowOpen(true);

    QuickFixture f;
    QQuickItem *view = f.load("DockBarView { hosted: false; userScale: 1.25 }");
    ASSERT_TRUE(view);
    QQuickItem *clock = f.find("tile:clock");
    QQuickItem *weather = f.find("tile:weather");
    ASSERT_TRUE(clock && weather);

    // Frames are the slots on screen, at the bar's scale.
    ASSERT_TRUE(QuickFixture::waitFor([&] { return editing.tileFrames().contains(K::weather); }));
    const QRectF weatherSlot = globalRect(weather);
    EXPECT_TRUE(near(editing.tileFrames().value(K::weather), weatherSlot));
    EXPECT_NEAR(weatherSlot.width(), weather->width() * 1.25, 0.01);

    QQuickWindow *window = f.window.get();
    const QPoint start = clock->mapToScene(QPointF(clock->width() / 2, 32)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Short of the middle of the next tile: lifted and following, nothing moves yet.
    const QPoint shortOf = weather->mapToScene(QPointF(weather->width() / 2 - 8, 32)).toPoint();
    for (int x = start.x() + 2; x <= shortOf.x(); x += 6)
        QTest::mouseMove(window, QPoint(x, start.y()));
    QTest::mouseMove(window, shortOf);
    EXPECT_EQ(editing.draggedRaw(), QStringLiteral("clock"));
    EXPECT_TRUE(clock->property("dragged").toBool());
    EXPECT_NEAR(editing.dragOffset().width(), shortOf.x() - start.x(), 1.5);
    EXPECT_EQ(prefs.activeWidgets(), (QList<K>{K::clock, K::weather, K::date}));

    // Past it: the bar reorders at once and the order is stored.
    const QPoint past = weather->mapToScene(QPointF(weather->width() / 2 + 8, 32)).toPoint();
    QTest::mouseMove(window, past);
    EXPECT_EQ(prefs.activeWidgets(), (QList<K>{K::weather, K::clock, K::date}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, past);
    EXPECT_TRUE(editing.draggedRaw().isEmpty());
    EXPECT_EQ(editing.dragOffset(), QSizeF(0, 0));
    EXPECT_EQ(storedWidgetOrder(), (QStringList{"weather", "clock", "date", "crypto"}));

    // The tiles settle in their new places, the dropped one back in its slot.
    EXPECT_TRUE(QuickFixture::waitFor([&] {
        return clock->mapToScene(QPointF(0, 0)).x() > weather->mapToScene(QPointF(0, 0)).x()
               && near(globalRect(clock), editing.tileFrames().value(K::clock));
    }));
    editing.setGalleryWindowOpen(false);
}
