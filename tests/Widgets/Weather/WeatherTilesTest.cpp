/*
 * Checks the pure calculations behind the weather and sun tiles, from number texts to the geometry
 * of the sky arc. SolarTimes gives sunrise and sunset for a local date, SunModel::layout picks the
 * span between two of them and the progress through it, and WeatherDrawing turns that progress
 * into a point on the arc. Progress is left unclamped by the layout and is limited when drawn, so
 * both sides are tested with values outside 0 to 1.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

#include "Widgets/Weather/SolarTimes.h"
#include "Widgets/Weather/SunModel.h"
#include "Widgets/Weather/WeatherDrawing.h"
#include "Widgets/Weather/WeatherModel.h"
#include "harness/InterfaceLanguage.h"

namespace {

TEST(WeatherTexts, TemperaturesSpeedsAndDirections)
{
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A small negative such as -0.4
    // must not appear as "-0°". Values no integer can hold become a dash.
    const std::pair<double, const char *> temperatures[] = {
        {2.5, "3°"}, {-2.5, "-3°"}, {-0.4, "0°"}, {-0.5, "-1°"}, {12.5, "13°"}, {1e300, "—"}, {NAN, "—"},
    };
    for (const auto &[celsius, text] : temperatures)
        EXPECT_EQ(WeatherModel::temperatureText(celsius), QString::fromUtf8(text)) << celsius;

    // Speeds come in metres per second and are multiplied by 3.6 before rounding: 3.75 is 13.5 and
    // shows 14, 4.5 is 16.2 and shows 16. 1e308 is finite but overflows in the multiplication, so
    // the check for a showable number has to follow it.
    const std::pair<std::optional<double>, const char *> speeds[] = {
        {2.5, "9 km/h"}, {0, "0 km/h"}, {3.75, "14 km/h"}, {4.5, "16 km/h"}, {std::nullopt, "—"}, {1e308, "—"},
    };
    for (const auto &[speed, text] : speeds)
        EXPECT_EQ(WeatherModel::windSpeedText(speed), QString::fromUtf8(text)) << speed.value_or(-1);

    // Each of the eight points covers 45 degrees around its centre, and a limit belongs to the
    // next point: 22.4 is N, 22.5 is NE. Angles outside 0 to 360 wrap first, so -22.6 counts as
    // 337.4 and is NW. NaN and infinity have no direction and give an empty name.
    const std::pair<double, const char *> points[] = {
        {0, "N"},   {22.4, "N"},  {22.5, "NE"},  {180, "S"},  {337.4, "NW"}, {337.5, "N"}, {360, "N"},
        {-22.5, "N"}, {-22.6, "NW"}, {-90, "W"}, {720, "N"},  {1e300, "N"},  {NAN, ""},   {-INFINITY, ""},
    };
    for (const auto &[degrees, name] : points)
        EXPECT_EQ(WeatherModel::compassPoint(degrees), QLatin1String(name)) << degrees;
    EXPECT_EQ(WeatherModel::windDirectionText(225), QStringLiteral("SW wind"));
    EXPECT_EQ(WeatherModel::windDirectionText(std::nullopt), QStringLiteral("Wind"));
    // The empty name for NAN must not leave a text with a gap in front of "wind"; it reads like a
    // missing direction.
    EXPECT_EQ(WeatherModel::windDirectionText(NAN), QStringLiteral("Wind"));
}

// The compass points are texts of the catalogue, not letters of English alone.
TEST(WeatherTexts, DirectionsReadInTheChosenLanguage)
{
    // A named object, so that it lives until the end of the test; a temporary would be gone before
    // the checks.
    const InterfaceLanguage russian(AppLanguage::russian);
    EXPECT_EQ(WeatherModel::windDirectionText(315), QStringLiteral("Ветер СЗ"));
    EXPECT_EQ(WeatherModel::compassPoint(90), QStringLiteral("В"));
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

TEST(SolarTimes, KnownDaysToTheSecond)
{
    struct Case
    {
        double latitude, longitude;
        QDateTime on;
        QTimeZone zone;
        QDateTime sunrise, sunset;
    };
    // The zone decides which local date is meant, and the results are moments in UTC. In the last
    // case 22:00 UTC on the 20th is 08:00 on the 21st at ten hours ahead, so the sunrise belongs
    // to the 21st there although it falls on the 20th in UTC.
    const Case cases[] = {
        {45.0, 9.0, utc(2024, 6, 21, 10), QTimeZone(7200), utc(2024, 6, 21, 3, 36, 57), utc(2024, 6, 21, 19, 14, 8)},
        {0, 0, utc(2024, 3, 20, 12), QTimeZone::utc(), utc(2024, 3, 20, 6, 4, 31), utc(2024, 3, 20, 18, 11, 11)},
        // Local date the 21st although it is still the 20th in UTC.
        {-33.9, 151.2, utc(2024, 6, 20, 22), QTimeZone(36000), utc(2024, 6, 20, 20, 59, 59), utc(2024, 6, 21, 6, 53, 30)},
    };
    for (const Case &c : cases) {
        const auto times = SolarTimes::times(c.on, c.latitude, c.longitude, c.zone);
        ASSERT_TRUE(times) << c.latitude;
        EXPECT_LT(std::abs(times->sunrise.msecsTo(c.sunrise)), 1000) << times->sunrise.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_LT(std::abs(times->sunset.msecsTo(c.sunset)), 1000) << times->sunset.toString(Qt::ISODateWithMs).toStdString();
    }
    // Polar day and polar night.
    EXPECT_FALSE(SolarTimes::times(utc(2024, 6, 21, 12), 78, 15, QTimeZone::utc()));
    EXPECT_FALSE(SolarTimes::times(utc(2024, 12, 21, 12), 78, 15, QTimeZone::utc()));
    // The pole and a latitude that is not a number give no times either, instead of meaningless
    // ones.
    EXPECT_FALSE(SolarTimes::times(utc(2024, 6, 21, 12), 90, 0, QTimeZone::utc()));
    EXPECT_FALSE(SolarTimes::times(utc(2024, 6, 21, 12), NAN, 0, QTimeZone::utc()));
}

TEST(SunLayout, ModesAndEdges)
{
    const QTimeZone zone(7200);
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const auto at = [&](SunModel::Mode mode, const QDateTime &now) {
        return SunModel::layout(mode, now, 45.0, 9.0, zone, gb);
    };
    // The reference for the boundaries below, taken at midday so that its local date is clearly
    // the 21st.
    const auto today = *SolarTimes::times(utc(2024, 6, 21, 12), 45, 9, zone);

    // Exactly at sunrise: day, at the left end, not yet above the horizon.
    SunModel::Layout l = at(SunModel::Mode::adaptive, today.sunrise);
    EXPECT_FALSE(l.night);
    EXPECT_EQ(l.progress, 0);
    EXPECT_FALSE(WeatherDrawing::aboveHorizon(l.progress));
    // Seconds are cut off, not rounded: sunrise is at 05:36:57 local time.
    EXPECT_EQ(l.startText, QStringLiteral("05:36"));
    EXPECT_EQ(l.endText, QStringLiteral("21:14"));
    EXPECT_EQ(l.startSymbol, QStringLiteral("sunrise.fill"));
    EXPECT_EQ(l.helpText, QStringLiteral("Today, from sunrise to sunset"));
    // Exactly at sunset: night, from today's sunset.
    l = at(SunModel::Mode::adaptive, today.sunset);
    EXPECT_TRUE(l.night);
    // The moment of sunset already belongs to the night, as sunrise belongs to the day, so no
    // instant falls between the two.
    EXPECT_EQ(l.start, today.sunset);
    EXPECT_EQ(l.progress, 0);

    // 02:00 local: yesterday's sunset to today's sunrise.
    l = at(SunModel::Mode::adaptive, utc(2024, 6, 21, 0));
    EXPECT_TRUE(l.night);
    EXPECT_EQ(l.start, SolarTimes::times(utc(2024, 6, 20, 12), 45, 9, zone)->sunset);
    EXPECT_EQ(l.end, today.sunrise);
    EXPECT_GT(l.progress, 0);
    EXPECT_LT(l.progress, 1);
    EXPECT_EQ(l.startSymbol, QStringLiteral("sunset.fill"));
    EXPECT_TRUE(l.litText.endsWith(QStringLiteral("% lit")));
    EXPECT_TRUE(l.helpText.startsWith(QStringLiteral("Tonight: ")));

    // Forced modes outside their half of the day.
    l = at(SunModel::Mode::day, utc(2024, 6, 21, 21));
    EXPECT_FALSE(l.night);
    // 21:00 UTC is 23:00 local, after the 21:14 sunset. The forced day keeps today's span and lets
    // the progress run past 1.
    EXPECT_GT(l.progress, 1);
    l = at(SunModel::Mode::night, utc(2024, 6, 21, 10));
    EXPECT_TRUE(l.night);
    EXPECT_EQ(l.start, today.sunset);
    EXPECT_EQ(l.end, SolarTimes::times(utc(2024, 6, 22, 12), 45, 9, zone)->sunrise);
    // At noon local time the forced night is the coming one, which has not begun, so the progress
    // is negative.
    EXPECT_LT(l.progress, 0);

    // No sunrise or sunset: nothing else, in every mode.
    for (auto mode : {SunModel::Mode::adaptive, SunModel::Mode::day, SunModel::Mode::night})
        EXPECT_FALSE(SunModel::layout(mode, utc(2024, 6, 21, 12), 78, 15, QTimeZone::utc(), gb).hasTimes);
}

TEST(SunLayout, MissingNeighbourDayFallsBackOneDay)
{
    // 66.5° N near the solstice: today has a sunset, tomorrow none.
    const QTimeZone zone = QTimeZone::utc();
    QDate day(2024, 6, 1);
    // Searches for the last day with a sunrise and sunset before they cease, at latitude 66.2. If
    // there is none, the loop ends on 1 July and the check below reports it.
    while (day.month() == 6 && !(SolarTimes::times(QDateTime(day, QTime(12, 0), zone), 66.2, 0, zone)
                                 && !SolarTimes::times(QDateTime(day.addDays(1), QTime(12, 0), zone), 66.2, 0, zone)))
        day = day.addDays(1);
    ASSERT_EQ(day.month(), 6);
    const auto today = *SolarTimes::times(QDateTime(day, QTime(12, 0), zone), 66.2, 0, zone);
    const auto l = SunModel::layout(SunModel::Mode::night, today.sunset.addSecs(60), 66.2, 0, zone);
    // The night should end at tomorrow's sunrise. As there is none, today's sunrise moved on by
    // 86400 seconds, one day, takes its place.
    EXPECT_EQ(l.end, today.sunrise.addSecs(86400));
}

TEST(SkyArc, PointsAndMarker)
{
    const QList<QPointF> points = WeatherDrawing::points(180, 30);
    // Forty steps make 41 points, so index 20 is the exact middle.
    ASSERT_EQ(points.size(), 41);
    EXPECT_EQ(points.first(), QPointF(0, 30));
    EXPECT_NEAR(points[20].x(), 90, 1e-9);
    // y grows downwards: the ends lie on the horizon at 30 and the top is at 6.
    EXPECT_NEAR(points[20].y(), 6, 1e-9);
    EXPECT_NEAR(points.last().x(), 180, 1e-9);
    EXPECT_NEAR(points.last().y(), 30, 1e-9);

    // Progress before the start is held at the left end of the arc, and so is NAN below, which no
    // comparison would limit.
    EXPECT_EQ(WeatherDrawing::marker(-0.2, 180, 30), QPointF(0, 30));
    EXPECT_NEAR(WeatherDrawing::marker(0.5, 180, 30).y(), 6, 1e-9);
    EXPECT_EQ(WeatherDrawing::marker(NAN, 180, 30), QPointF(0, 30));
    EXPECT_FALSE(WeatherDrawing::aboveHorizon(-0.2));
    EXPECT_TRUE(WeatherDrawing::aboveHorizon(0.5));
    // Both ends count as on the horizon, not above it; the layout test checks the same for 0.
    EXPECT_FALSE(WeatherDrawing::aboveHorizon(1));
}

} // namespace
