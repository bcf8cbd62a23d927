#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

#include "Widgets/Stopwatch/Stopwatch.h"
#include "Widgets/Stopwatch/StopwatchModel.h"

namespace {

// Runs add up; reset is there only while paused with time on the clock; the tile redraws
// only while the watch runs.
TEST(Stopwatch, AccumulatesAcrossRuns)
{
    QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
    Stopwatch watch([&now] { return now; });
    StopwatchModel tile(&watch);
    EXPECT_FALSE(watch.canReset());
    EXPECT_FALSE(tile.isTicking());
    EXPECT_EQ(tile.timeText(), QStringLiteral("0:00.0"));

    watch.toggle();
    EXPECT_TRUE(tile.isTicking());
    EXPECT_FALSE(watch.canReset());
    now = now.addMSecs(12300);
    watch.toggle();
    EXPECT_FALSE(tile.isTicking());
    EXPECT_TRUE(watch.canReset());
    EXPECT_EQ(tile.timeText(), QStringLiteral("0:12.3"));

    now = now.addSecs(600); // paused time does not count
    watch.toggle();
    now = now.addMSecs(2500);
    EXPECT_DOUBLE_EQ(watch.elapsed(now), 14.8);
    tile.redraw();
    EXPECT_EQ(tile.timeText(), QStringLiteral("0:14.8"));
    watch.toggle();
    watch.reset();
    EXPECT_EQ(watch.elapsed(now), 0);
    EXPECT_FALSE(watch.canReset());
    EXPECT_EQ(tile.timeText(), QStringLiteral("0:00.0"));
}

} // namespace
