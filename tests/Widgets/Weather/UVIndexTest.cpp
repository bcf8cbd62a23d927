/*
 * Checks how a weather snapshot becomes the texts, colour and ring of the UV tile. Snapshots are
 * built by hand and passed to UVIndexModel::texts with a status text and a locale, so neither a
 * network nor a running service is involved. The cases concentrate on rounding limits, on numbers
 * that cannot be shown and on the peak time in the city's own zone.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

#include "Widgets/Weather/UVIndexModel.h"

namespace {

const QLocale british(QLocale::English, QLocale::UnitedKingdom);

// The zone is a fixed five hours ahead of UTC, so a peak time formatted in UTC would be visibly
// wrong. Fields not set here keep their defaults.
WeatherSnapshot withUv(std::optional<double> now, std::optional<WeatherSnapshot::UvPeak> peak = std::nullopt)
{
    WeatherSnapshot s;
    s.place = QStringLiteral("Somewhere");
    s.timeZone = QTimeZone(5 * 3600);
    s.uvNow = now;
    s.uvPeak = peak;
    return s;
}

TEST(UVIndex, RoundedIndexLevelAndRing)
{
    struct Case
    {
        double index;
        const char *shown;
        const char *levelLine;
        QColor color;
        double gauge;
    };
    // Text and level follow the rounded index, the ring the exact one. So 2.49 shows 2 and stays
    // low, while 2.5 shows 3 and is moderate, yet the ring moves just from 2.49/11 to 2.5/11. The
    // ring is full at 11: for 13 it stays at 1 while the text still says 13.
    const Case cases[] = {
        {2.49, "2", "UV · Low", UVIndexModel::color(UVLevel::low), 2.49 / 11},
        {2.5, "3", "UV · Moderate", UVIndexModel::color(UVLevel::moderate), 2.5 / 11},
        {5.5, "6", "UV · High", UVIndexModel::color(UVLevel::high), 5.5 / 11},
        {7.5, "8", "UV · Very high", UVIndexModel::color(UVLevel::veryHigh), 7.5 / 11},
        {10.6, "11", "UV · Extreme", UVIndexModel::color(UVLevel::extreme), 10.6 / 11},
        {13, "13", "UV · Extreme", UVIndexModel::color(UVLevel::extreme), 1},
        {0, "0", "UV · Low", UVIndexModel::color(UVLevel::low), 0},
    };
    for (const Case &c : cases) {
        const auto t = UVIndexModel::texts(withUv(c.index), QString(), british);
        EXPECT_TRUE(t.hasValue) << c.index;
        EXPECT_EQ(t.indexText, QLatin1String(c.shown)) << c.index;
        EXPECT_EQ(t.levelLine, QString::fromUtf8(c.levelLine)) << c.index;
        EXPECT_EQ(t.levelColor, c.color) << c.index;
        EXPECT_DOUBLE_EQ(t.gaugeValue, c.gauge) << c.index;
        EXPECT_EQ(t.peakLine, QString()) << c.index;
    }
    // The colour checks above take their expected values from the same function, so they would
    // pass even if all levels shared a colour; this rules that out for two of them.
    EXPECT_NE(UVIndexModel::color(UVLevel::low), UVIndexModel::color(UVLevel::moderate));
}

TEST(UVIndex, MissingAndUnroundableValues)
{
    // Before the first forecast: the weather service's own status.
    auto t = UVIndexModel::texts(std::nullopt, QStringLiteral("Loading…"), british);
    EXPECT_FALSE(t.hasValue);
    EXPECT_EQ(t.placeholder, QStringLiteral("Loading…"));
    // With a snapshot present, a missing index and one that cannot be rounded to an integer are
    // treated alike, and the status text passed in is ignored in favour of the fixed message.
    for (const std::optional<double> index : {std::optional<double>(), std::optional<double>(NAN),
                                              std::optional<double>(INFINITY), std::optional<double>(1e300)}) {
        t = UVIndexModel::texts(withUv(index), QStringLiteral("Loading…"), british);
        EXPECT_FALSE(t.hasValue);
        EXPECT_EQ(t.placeholder, QStringLiteral("No UV data"));
    }
    // A peak no integer holds leaves the peak line out, not the index.
    t = UVIndexModel::texts(withUv(4, WeatherSnapshot::UvPeak{NAN, QDateTime::currentDateTimeUtc()}), {}, british);
    EXPECT_TRUE(t.hasValue);
    EXPECT_EQ(t.peakLine, QString());
}

TEST(UVIndex, PeakAtTheCitysOwnNoon)
{
    // Noon in a city five hours ahead of UTC is 07:00 UTC.
    const QDateTime noonThere(QDate(2026, 6, 21), QTime(7, 0), QTimeZone::utc());
    const auto t = UVIndexModel::texts(withUv(6.2, WeatherSnapshot::UvPeak{7.5, noonThere}), {}, british);
    EXPECT_EQ(t.peakLine, QStringLiteral("Peak 8 · 12:00"));
    const QString us = UVIndexModel::time(noonThere, QTimeZone(5 * 3600), QLocale(QLocale::English, QLocale::UnitedStates));
    // Just both ends are compared, because the kind of space between time and day period depends
    // on the locale data.
    EXPECT_TRUE(us.startsWith(QLatin1String("12:00")) && us.endsWith(QLatin1String("PM"))) << us.toStdString();
}

} // namespace
