#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

#include "Widgets/Stopwatch/Stopwatch.h"
#include "Widgets/Stopwatch/StopwatchModel.h"

namespace {

TEST(Stopwatch, Text)
{
    struct Case
    {
        double seconds;
        const char *text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, "0:00.0"},      {65.37, "1:05.3"},    {3599.95, "59:59.9"}, {59.99, "0:59.9"},
        {3600, "1:00:00"},  {3723.9, "1:02:03"},  {360000, "100:00:00"},
        // A clock set back, or no number at all.
        {-4.2, "0:00.0"},   {nan, "0:00.0"},      {-inf, "0:00.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Stopwatch::text(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(Stopwatch::wholeSecondsText(5.7), QStringLiteral("0:05"));
    EXPECT_EQ(Stopwatch::wholeSecondsText(3725), QStringLiteral("1:02:05"));
}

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
