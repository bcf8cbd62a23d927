/*
 * Checks the texts, colours and geometry that the SystemFormats functions return for given
 * numbers. Many of the tests walk a table of inputs and expected results and stream the input into
 * the failure message, so a broken row can be told from its neighbours. Where the text depends on
 * how numbers are written, the test first sets a locale through LocaleScope or a language through
 * InterfaceLanguage, and that object has to stay alive until the last check that relies on it.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Widgets/System/SystemFormats.h"
#include "harness/InterfaceLanguage.h"

namespace {

// Runs with a process locale of the test's choosing, restored afterwards.
struct LocaleScope
{
    // The end of a scope sets the C locale, whatever the default was before, so code that follows
    // an inner scope runs under C and not under the outer scope's locale.
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(SystemFormats, GaugeAndCoreColours)
{
    const QColor tint(Qt::magenta);
    const struct
    {
        double load;
        QColor plain, tinted, core;
    } cases[] = {
        {0, SystemFormats::green, tint, SystemFormats::green},
        {0.49, SystemFormats::green, tint, SystemFormats::green},
        {0.5, SystemFormats::yellow, tint, SystemFormats::yellow},
        {0.79, SystemFormats::yellow, tint, SystemFormats::yellow},
        // From 0.8 the gauge is red even when the widgets are tinted.
        {0.8, SystemFormats::red, SystemFormats::red, SystemFormats::red},
        {1.0, SystemFormats::red, SystemFormats::red, SystemFormats::red},
    };
    for (const auto &c : cases) {
        // An invalid QColor stands for no tint and lets the load's own colour through. A valid one
        // replaces green and yellow but not red.
        EXPECT_EQ(SystemFormats::cpuTint(c.load, QColor()), c.plain) << c.load;
        EXPECT_EQ(SystemFormats::cpuTint(c.load, tint), c.tinted) << c.load;
        EXPECT_EQ(SystemFormats::loadColor(c.load), c.core) << c.load;
    }
}

TEST(SystemFormats, BatterySymbolSteps)
{
    // The pairs sit on both sides of the midpoints between quarter steps: the first midpoint is
    // 12.5, so 12 still shows as 0 and 13 already as 25.
    const struct
    {
        int level;
        const char *symbol;
    } cases[] = {{0, "battery.0"},    {12, "battery.0"},   {13, "battery.25"}, {37, "battery.25"},
                 {38, "battery.50"},  {62, "battery.50"},  {63, "battery.75"}, {87, "battery.75"},
                 {88, "battery.100"}, {100, "battery.100"}};
    for (const auto &c : cases)
        EXPECT_EQ(SystemFormats::batterySymbol(c.level, false), QLatin1String(c.symbol)) << c.level;
    // Charging outweighs the level: 5 would otherwise give battery.0.
    EXPECT_EQ(SystemFormats::batterySymbol(5, true), QStringLiteral("battery.100.bolt"));
}

TEST(SystemFormats, PercentHalvesAwayFromZero)
{
    // 0.125 is 12.5 percent and goes up to 13, while -0.005 is -0.5 percent and goes down to -1.
    // NaN reads as zero, and infinity stops at the largest 32-bit int instead of overflowing.
    const struct
    {
        double fraction;
        const char *text;
    } cases[] = {
        {0.125, "13%"}, {0.005, "1%"}, {0.004, "0%"}, {0.875, "88%"}, {1, "100%"}, {0, "0%"},
        {std::nan(""), "0%"}, {std::numeric_limits<double>::infinity(), "2147483647%"}, {-0.005, "-1%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemFormats::percent(c.fraction), QLatin1String(c.text)) << c.fraction;

    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(SystemFormats::localePercent(0.236), QStringLiteral("24%"));
    // Both scopes live to the end of the test; the later one simply replaces the default locale,
    // which moves the sign to the front.
    LocaleScope turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(SystemFormats::localePercent(0.236), QStringLiteral("%24"));
}

TEST(SystemFormats, RatesInDecimalUnitsMemoryInBinary)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // Rates step by 1000: 1536.9 is cut to 1536, which is 1.536 kB and shows as 1.54. Zero,
    // negative and NaN rates share one text, in kB and not in bytes.
    const struct
    {
        double rate;
        const char *text;
    } cases[] = {
        {0, "0 kB/s"},
        {0.9, "0 kB/s"},
        // Truncated to whole bytes before formatting.
        {1536.9, "1.54 kB/s"},
        {999, "999 bytes/s"},
        {2000000, "2.00 MB/s"},
        {-5, "0 kB/s"},
        {std::nan(""), "0 kB/s"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemFormats::rate(c.rate), QLatin1String(c.text)) << c.rate;
    // Memory steps by 1024, so the same 1536 gives exactly 1.50 here.
    EXPECT_EQ(SystemFormats::memoryBytes(1536), QStringLiteral("1.50 kB"));
    EXPECT_EQ(SystemFormats::memoryBytes(16.0 * 1024 * 1024 * 1024), QStringLiteral("16.00 GB"));
}

// Below a kilobyte the count takes its language's plural form (Qt's own text has one form).
TEST(SystemFormats, BytesTakeTheirPluralForm)
{
    const InterfaceLanguage russian(AppLanguage::russian);
    // Russian picks the form by the number's ending, with the teens apart: 3 takes its own form,
    // and 11 does not follow 1.
    const std::pair<double, const char *> cases[] = {{0, "0 байт"}, {1, "1 байт"}, {3, "3 байта"}, {11, "11 байт"}};
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(SystemFormats::memoryBytes(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(SystemFormats, ChartGeometry)
{
    // One value makes no line, so there are no points at all. With two or more, y grows downwards:
    // 0 lies at the full height and 1 at y = 0.
    EXPECT_TRUE(SystemFormats::chartPoints({0.5}, 170, 30).isEmpty());
    EXPECT_EQ(SystemFormats::chartPoints({0, 1}, 170, 30), (QList<QPointF>{{0, 30}, {170, 0}}));
    // Clamped to the edges; three values spread evenly.
    EXPECT_EQ(SystemFormats::chartPoints({-1, 0.5, 7}, 100, 20), (QList<QPointF>{{0, 20}, {50, 10}, {100, 0}}));

    // The scale is the largest value of both lists but at least 1, so idle or empty histories
    // still give a scale that can be divided by.
    EXPECT_EQ(SystemFormats::networkScale({}, {}), 1);
    EXPECT_EQ(SystemFormats::networkScale({0, 0.5}, {0.2}), 1);
    EXPECT_EQ(SystemFormats::networkScale({2000000, 10}, {500000}), 2000000);
    // The peak touches the top; half a million sits a quarter up from the bottom.
    const QList<qreal> upload = SystemFormats::scaled({500000}, 2000000);
    // 500000 / 2000000 is 0.25, and 40 - 0.25 * 40 = 30. The value is given twice because a single
    // one yields no points.
    EXPECT_EQ(SystemFormats::chartPoints({upload[0], upload[0]}, 10, 40).first().y(), 30);

    // An idle core keeps a bar 2 high, and a load above 1 stops at the full height.
    EXPECT_EQ(SystemFormats::coreBarHeight(0, 36), 2);
    EXPECT_EQ(SystemFormats::coreBarHeight(0.5, 36), 18);
    EXPECT_EQ(SystemFormats::coreBarHeight(3, 36), 36);
    EXPECT_EQ(SystemFormats::usageWidth(-0.2, 100), 0);
    EXPECT_EQ(SystemFormats::usageWidth(1.5, 100), 100);
    EXPECT_EQ(SystemFormats::usageWidth(std::nan(""), 100), 0);
}

TEST(SystemFormats, UptimeAndLoad)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // At most two neighbouring units are shown. One day and three minutes has zero hours as its
    // second unit, so that is dropped and the minutes do not move up in its place.
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "0m"},
        {59, "0m"},
        {5 * 3600 + 12 * 60 + 30, "5h 12m"},
        {3 * 86400 + 4 * 3600 + 5 * 60, "3d 4h"},
        // A zero in the middle is left out rather than shown.
        {86400 + 3 * 60, "1d"},
        {-1, "—"},
        {std::nan(""), "—"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemFormats::uptime(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    EXPECT_EQ(SystemFormats::loadAverageText({0.5, 1.234, 12}), QStringLiteral("0.50 1.23 12.00"));
}

// The load averages are written as the chosen language writes numbers.
TEST(SystemFormats, LoadFollowsTheInterfaceLanguage)
{
    const InterfaceLanguage german(AppLanguage::german);
    EXPECT_EQ(SystemFormats::loadAverageText({0.5, 1.234, 12}), QStringLiteral("0,50 1,23 12,00"));
}
