#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Support/MoonPhase.h"

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc());
}

TEST(MoonPhase, Dates)
{
    struct Case
    {
        QDateTime when;
        double phase;
        const char *name;
        const char *symbol;
        int lit;
    };
    const Case cases[] = {
        {utc(2000, 1, 6, 18, 14), 0, "New Moon", "moonphase.new.moon", 0},
        {utc(2000, 1, 21, 12, 0), 0.499, "Full Moon", "moonphase.full.moon", 100},
        // The name follows the nearest eighth, the percentage the cosine.
        {utc(2026, 12, 15, 0, 0), 0.188, "First Quarter", "moonphase.first.quarter", 31},
        // Before the reference: floor, not truncation, keeps the phase positive.
        {utc(1999, 12, 22, 17, 31), 0.491, "Full Moon", "moonphase.full.moon", 100},
    };
    for (const Case &c : cases) {
        const MoonPhase m = MoonPhase::at(c.when);
        const std::string at = c.when.toString(Qt::ISODate).toStdString();
        EXPECT_NEAR(m.phase(), c.phase, 0.001) << at;
        EXPECT_GE(m.phase(), 0) << at;
        EXPECT_LT(m.phase(), 1) << at;
        EXPECT_EQ(m.name(), QString::fromUtf8(c.name)) << at;
        EXPECT_EQ(m.symbol(), QString::fromUtf8(c.symbol)) << at;
        EXPECT_EQ(m.litPercent(), c.lit) << at;
    }
}

TEST(MoonPhase, IndexBoundariesRoundHalvesUp)
{
    struct Case
    {
        double phase;
        int index;
        int lit;
    };
    const Case cases[] = {
        {1.0 / 16, 1, 4},
        {3.0 / 16, 2, 31},
        {7.0 / 16, 4, 96},
        {0.5, 4, 100},
        {0.75, 6, 50},
        {0.9, 7, 10},
        {15.0 / 16, 0, 4}, // 7.5 rounds to 8, which is the new moon again
        {0.97, 0, 1},
    };
    for (const Case &c : cases) {
        const MoonPhase m(c.phase);
        EXPECT_EQ(m.index(), c.index) << c.phase;
        EXPECT_EQ(m.litPercent(), c.lit) << c.phase;
    }
    EXPECT_EQ(MoonPhase(1.0 / 16).name(), QStringLiteral("Waxing Crescent"));
    EXPECT_EQ(MoonPhase(0.9).symbol(), QStringLiteral("moonphase.waning.crescent"));
}

TEST(MoonPhase, AnyNumberBecomesAPhase)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double in;
        double phase;
    };
    const Case cases[] = {
        {1.0, 0}, {-0.25, 0.75}, {2.5, 0.5}, {nan, 0}, {inf, 0}, {-inf, 0},
        {-1e-20, 0}, // would be exactly 1 after subtracting the floor
    };
    for (const Case &c : cases) {
        const MoonPhase m(c.in);
        EXPECT_DOUBLE_EQ(m.phase(), c.phase) << c.in;
        EXPECT_GE(m.index(), 0) << c.in;
        EXPECT_LT(m.index(), 8) << c.in;
    }
    EXPECT_EQ(MoonPhase(nan).name(), QStringLiteral("New Moon"));
}

} // namespace
