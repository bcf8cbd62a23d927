/*
 * Tests dragging tiles to a new place and the edit-mode flags of WidgetEditing, mostly against a
 * bar held in memory. A test builds a Bar, hands its store() callbacks to WidgetEditing, reports
 * tile frames, then feeds pointer positions through dragChanged() and reads the outcome from the
 * Bar. A move changes the order but not the reported frames, so a drag of several moves needs a
 * new layout after each step. The last test uses the shared instance through QML instead and must
 * leave its flags as it found them.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Settings/WidgetEditing.h"
#include "Support/QmlSupport.h"

using K = WidgetKind;

namespace {

// A bar order held in memory; `moves` records what the drag asked of the store.
struct Bar
{
    // Holds kinds that are off the bar too; `enabled` says which are on it, and its own order
    // doesn't matter.
    QList<K> order;
    QList<K> enabled;
    QList<std::pair<K, K>> moves;

    // The callbacks capture this Bar by pointer, so it must stay in place and outlive the
    // WidgetEditing that uses them; the tests declare it first for that reason.
    WidgetEditing::Store store()
    {
        return {
            [this] { return order; },
            [this] {
                QList<K> active;
                // Walks `order`, not `enabled`, so the result is in bar order and an enabled kind
                // missing from the order is left out.
                for (K k : order)
                    if (enabled.contains(k))
                        active.append(k);
                return active;
            },
            [this](K kind, K target) {
                // Recorded before the checks below, so a request that changes nothing is still
                // seen.
                moves.append({kind, target});
                // Both positions are read before the removal, because comparing them gives the
                // direction of the move.
                const qsizetype i = order.indexOf(kind);
                const qsizetype t = order.indexOf(target);
                if (kind == target || i < 0 || t < 0)
                    return;
                order.removeAt(i);
                // The target is looked up again since the removal may have shifted it. Going
                // forward the kind lands after the target, going back before it: in A B C, A onto
                // B leaves B C and inserts at 1, giving B A C; C onto B leaves A B and inserts at
                // 1, giving A C B.
                order.insert(order.indexOf(target) + (i < t ? 1 : 0), kind);
            },
            [this](K kind) {
                // A toggle that leaves `order` alone, so a kind put back on the bar returns to its
                // old place.
                if (enabled.contains(kind))
                    enabled.removeAll(kind);
                else
                    enabled.append(kind);
            },
        };
    }
};

// Tiles 100 wide, 64 high, 8 apart, in one row starting at (10, 500).
void layOutRow(WidgetEditing &editing, const QList<K> &tiles)
{
    // Left edges fall at 10, 118 and 226, so the middles are 60, 168 and 276, with gaps such as
    // 110 to 118.
    for (int i = 0; i < tiles.size(); ++i)
        editing.setTileFrame(tiles[i], QRectF(10 + i * 108, 500, 100, 64));
}

void layOutAll(WidgetEditing &editing, const Bar &bar)
{
    // Only kinds on the bar get a new frame; the others keep the last one they reported, as a tile
    // that vanished would.
    QList<K> active;
    for (K k : bar.order)
        if (bar.enabled.contains(k))
            active.append(k);
    layOutRow(editing, active);
}

} // namespace

TEST(WidgetEditing, FirstStepRecordsGrabPointAndOffsetFollowsPointer)
{
    Bar bar{{K::clock, K::weather}, {K::clock, K::weather}};
    WidgetEditing editing(bar.store());
    layOutAll(editing, bar);
    QSignalSpy draggedSpy(&editing, &WidgetEditing::draggedChanged);

    // The tile's corner is (10, 500) and the drag starts at (30, 510), so the grab point is (20,
    // 10); the offset is pointer minus start, (10, 10).
    editing.dragChanged(K::clock, {40, 520}, {30, 510});
    EXPECT_EQ(editing.dragged(), K::clock);
    EXPECT_EQ(editing.draggedRaw(), QStringLiteral("clock"));
    EXPECT_EQ(editing.grabPoint(), QPointF(20, 10));
    EXPECT_EQ(editing.dragOffset(), QSizeF(10, 10));

    // Later steps keep the grab point; a pointer in the gap or off the bar moves nothing.
    for (QPointF p : {QPointF(113, 530), QPointF(60, 900), QPointF(-50, 300)}) {
        // x = 113 lies between clock, which ends at 110, and weather, which begins at 118; the
        // other two points are below and above the row.
        editing.dragChanged(K::clock, p, {30, 510});
        EXPECT_EQ(editing.grabPoint(), QPointF(20, 10));
        EXPECT_EQ(editing.dragOffset(), QSizeF(p.x() - 30, p.y() - 510));
    }
    // One signal for the whole drag, although four steps were reported.
    EXPECT_EQ(draggedSpy.count(), 1);
    EXPECT_TRUE(bar.moves.isEmpty());

    // A tile that never reported a frame grabs at the start point itself.
    editing.dragEnded();
    // The previous drag had to end first, since the grab point is only taken on a drag's first
    // step.
    editing.dragChanged(K::stopwatch, {70, 90}, {50, 60});
    EXPECT_EQ(editing.grabPoint(), QPointF(50, 60));
    EXPECT_EQ(editing.dragOffset(), QSizeF(20, 30));
}

TEST(WidgetEditing, DragReordersPastTheTargetsMiddle)
{
    struct Step
    {
        qreal x;
        QList<K> order;  // after the step
    };
    struct Case
    {
        const char *name;
        K dragged;
        QList<Step> steps;
    };
    // Row A B C = clock weather calendar; middles at 60, 168, 276.
    const QList<Case> cases = {
        {"forward",
         K::clock,
         {{100, {K::clock, K::weather, K::calendar}},
          {167, {K::clock, K::weather, K::calendar}},
          {168, {K::clock, K::weather, K::calendar}},  // exactly on the middle
          {169, {K::weather, K::clock, K::calendar}},
          {277, {K::weather, K::calendar, K::clock}}}},
        {"backward",
         K::calendar,
         {{200, {K::clock, K::weather, K::calendar}},
          {169, {K::clock, K::weather, K::calendar}},
          {167, {K::clock, K::calendar, K::weather}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar{{K::clock, K::weather, K::calendar}, {K::clock, K::weather, K::calendar}};
        WidgetEditing editing(bar.store());
        QSignalSpy moved(&editing, &WidgetEditing::widgetMoved);
        layOutAll(editing, bar);
        // Read once, before any move: the tile's frame changes with each layout, but a gesture
        // keeps the point it started from.
        const QPointF start = editing.tileFrames().value(c.dragged).center();
        for (const Step &s : c.steps) {
            // A move needs the pointer strictly past the middle of the tile under it. Forward over
            // weather, 168 does nothing and 169 moves; backward, 169 does nothing and 167 moves.
            editing.dragChanged(c.dragged, {s.x, 530}, start);
            EXPECT_EQ(bar.order, s.order) << "at x " << s.x;
            // Without new frames the next step would be judged by the old places. After the move
            // at 169, clock has the middle slot and calendar's middle is still 276, which 277 then
            // passes.
            layOutAll(editing, bar);  // the bar lays itself out again
        }
        // Each request to the store is announced once.
        EXPECT_EQ(moved.count(), bar.moves.size());
    }
}

TEST(WidgetEditing, OnlyTheHorizontalMiddleCountsOnAVerticalBar)
{
    Bar bar{{K::clock, K::weather}, {K::clock, K::weather}};
    WidgetEditing editing(bar.store());
    editing.setTileFrame(K::clock, {0, 0, 200, 64});
    editing.setTileFrame(K::weather, {0, 72, 200, 64});

    // Dragging the upper tile down onto the lower one moves only right of its middle.
    editing.dragChanged(K::clock, {50, 100}, {50, 30});
    EXPECT_EQ(bar.order, (QList<K>{K::clock, K::weather}));
    // Both points are inside the lower tile at y = 100; its horizontal middle is 100, so x = 50
    // stayed put and x = 150 moves.
    editing.dragChanged(K::clock, {150, 100}, {50, 30});
    EXPECT_EQ(bar.order, (QList<K>{K::weather, K::clock}));
}

TEST(WidgetEditing, StaleFramesAreNeverTargetsAndBarOrderDecides)
{
    // `stocks` left the bar; its last frame still lies where `weather` now is.
    Bar bar{{K::clock, K::stocks, K::weather}, {K::clock, K::weather}};
    WidgetEditing editing(bar.store());
    editing.setTileFrame(K::stocks, {118, 500, 100, 64});
    layOutAll(editing, bar);  // weather takes the same slot

    // x = 200 is inside both frames and past their shared middle of 168, so only bar membership
    // can choose weather over stocks.
    editing.dragChanged(K::clock, {200, 530}, {60, 530});
    ASSERT_EQ(bar.moves.size(), 1);
    EXPECT_EQ(bar.moves[0], std::make_pair(K::clock, K::weather));
    // The kind off the bar keeps its place relative to the others.
    EXPECT_EQ(bar.order, (QList<K>{K::stocks, K::weather, K::clock}));

    // With only a stale frame under the pointer nothing moves.
    bar.moves.clear();
    editing.dragEnded();
    editing.setTileFrame(K::crypto, {600, 500, 100, 64});
    // The frame under the pointer belongs to crypto, which is not on the bar, so there is no
    // target.
    editing.dragChanged(K::clock, {650, 530}, {250, 530});
    EXPECT_TRUE(bar.moves.isEmpty());
}

TEST(WidgetEditing, KindMissingFromTheOrderMovesNothing)
{
    Bar bar{{K::clock}, {K::clock, K::weather}};
    WidgetEditing editing(bar.store());
    editing.setTileFrame(K::clock, {0, 0, 100, 64});
    editing.setTileFrame(K::weather, {108, 0, 100, 64});
    // The pointer is on clock and left of its middle, which would move a tile that is in the
    // order. The offset still follows: 10 - 150 = -140.
    editing.dragChanged(K::weather, {10, 10}, {150, 10});
    EXPECT_TRUE(bar.moves.isEmpty());
    EXPECT_EQ(editing.dragOffset(), QSizeF(-140, 0));
}

TEST(WidgetEditing, DragEndedResetsOnlyTheDrag)
{
    Bar bar{{K::clock}, {K::clock}};
    WidgetEditing editing(bar.store());
    editing.setTileFrame(K::clock, {0, 0, 100, 64});
    editing.dragChanged(K::clock, {60, 20}, {10, 10});
    // The spies are made after the drag step, so they count only what dragEnded() sends.
    QSignalSpy dragged(&editing, &WidgetEditing::draggedChanged);
    QSignalSpy offset(&editing, &WidgetEditing::dragOffsetChanged);

    editing.dragEnded();
    EXPECT_FALSE(editing.dragged());
    EXPECT_TRUE(editing.draggedRaw().isEmpty());
    EXPECT_EQ(editing.dragOffset(), QSizeF(0, 0));
    // The grab point and the frames outlast the drag; the next drag's first step sets the grab
    // point anew.
    EXPECT_EQ(editing.grabPoint(), QPointF(10, 10));
    EXPECT_TRUE(editing.tileFrames().contains(K::clock));
    EXPECT_EQ(dragged.count(), 1);
    EXPECT_EQ(offset.count(), 1);
}

TEST(WidgetEditing, EditModeFollowsEitherFlagAndLeavesTheDragAlone)
{
    Bar bar{{K::clock}, {K::clock}};
    WidgetEditing editing(bar.store());
    editing.setTileFrame(K::clock, {0, 0, 100, 64});
    editing.dragChanged(K::clock, {60, 20}, {10, 10});
    QSignalSpy mode(&editing, &WidgetEditing::editModeChanged);

    editing.setGalleryWindowOpen(true);
    editing.setSettingsShowsGallery(true);
    // The settings flag still holds edit mode on, so neither this call nor the second flag going
    // up sends a signal.
    editing.setGalleryWindowOpen(false);
    EXPECT_TRUE(editing.editMode());
    EXPECT_EQ(mode.count(), 1);
    editing.setSettingsShowsGallery(false);
    EXPECT_FALSE(editing.editMode());
    EXPECT_EQ(mode.count(), 2);

    // Leaving edit mode does not end a drag in progress: the offset is still (60 - 10, 20 - 10).
    EXPECT_EQ(editing.dragged(), K::clock);
    EXPECT_EQ(editing.dragOffset(), QSizeF(50, 10));
}

TEST(WidgetEditing, QmlFacingCallsTakeRawValues)
{
    Bar bar{{K::clock, K::weather}, {K::clock, K::weather}};
    WidgetEditing editing(bar.store());
    editing.reportFrame(QStringLiteral("clock"), {0, 0, 100, 64});
    // An unknown name is ignored and leaves no frame behind.
    editing.reportFrame(QStringLiteral("noSuchKind"), {0, 0, 100, 64});
    EXPECT_EQ(editing.tileFrames().size(), 1);

    editing.dragChanged(QStringLiteral("clock"), {30, 30}, {10, 10});
    EXPECT_EQ(editing.draggedRaw(), QStringLiteral("clock"));
    // Reaches the store's toggle, which takes weather off; the unknown name after it must not
    // touch the bar.
    editing.removeFromBar(QStringLiteral("weather"));
    editing.removeFromBar(QStringLiteral("bogus"));
    EXPECT_EQ(bar.enabled, (QList<K>{K::clock}));
}

// QML sees the one shared instance, so the bar's tiles and the windows agree on edit mode.
TEST(WidgetEditing, QmlSingletonIsTheSharedInstance)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Tamsel\nItem { property bool editing: WidgetEditing.editMode;"
              " property string dragged: WidgetEditing.dragged }",
              QUrl::fromLocalFile(QStringLiteral("/tmp/editing.qml")));
    std::unique_ptr<QObject> o(c.create());
    ASSERT_TRUE(o) << c.errorString().toStdString();
    EXPECT_FALSE(o->property("editing").toBool());
    // The object already exists, so the property can only change through its binding to the shared
    // instance's signal.
    WidgetEditing::shared().setGalleryWindowOpen(true);
    EXPECT_TRUE(o->property("editing").toBool());
    EXPECT_EQ(o->property("dragged").toString(), QString());
    // The shared instance outlives this test, so the flag is lowered again for whichever test runs
    // next.
    WidgetEditing::shared().setGalleryWindowOpen(false);
}
