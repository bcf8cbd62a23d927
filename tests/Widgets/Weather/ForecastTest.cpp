/*
 * Checks the path from the bytes of a forecast answer to what the tiles show. Forecast::decode
 * turns JSON into entries or refuses the whole answer, and hours, days and uvPeak then derive
 * their results from those entries, a time zone and, for the labels, a locale. The entry times are
 * mostly UTC and the zone mostly Rome, so a result that used UTC dates or hours by mistake would
 * differ from the expected one.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include "ForecastJson.h"
#include "Widgets/Weather/Forecast.h"

namespace {

const QTimeZone rome("Europe/Rome");

TEST(Forecast, ReaderIsStrict)
{
    // The first entry carries the optional values, the second leaves them out or sets them to
    // null. Both must read, with the absent ones as empty optionals rather than as zero or an
    // empty code.
    const auto ok = Forecast::decode(forecastJson(
        {{"2024-06-21T10:00:00Z", 21.5, 5.2, "partlycloudy_day", "rain", R"(,"wind_speed":3.1,"wind_from_direction":200)"},
         {"2024-06-21T11:00:00Z", 22, std::nullopt, "", "", R"(,"wind_speed":null)"}}));
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2);
    EXPECT_EQ(ok->at(0).windSpeed, 3.1);
    EXPECT_EQ(ok->at(0).next1HoursCode, QStringLiteral("partlycloudy_day"));
    EXPECT_EQ(ok->at(0).next6HoursCode, QStringLiteral("rain"));
    EXPECT_FALSE(ok->at(1).windSpeed);
    EXPECT_FALSE(ok->at(1).next1HoursCode);

    // One fault anywhere refuses the whole answer. Temperature must be a number and time a string;
    // wind speed may be null but not text; a next-hours block may be absent, but once present it
    // needs its summary and code. A string that is no date, such as "x", is not the fault here:
    // the hours test below decodes an entry with an unreadable time.
    const char *bad[] = {
        R"({"properties":{"timeseries":[{"time":"2024-06-21T10:00:00Z","data":{"instant":{"details":{}}}}]}})",
        R"({"properties":{"timeseries":[{"time":"x","data":{"instant":{"details":{"air_temperature":"20"}}}}]}})",
        R"({"properties":{"timeseries":[{"time":"x","data":{"instant":{"details":{"air_temperature":null}}}}]}})",
        R"({"properties":{"timeseries":[{"time":5,"data":{"instant":{"details":{"air_temperature":1}}}}]}})",
        R"({"properties":{"timeseries":[{"time":"x","data":{"instant":{}}}]}})",
        R"({"properties":{"timeseries":[{"time":"x"}]}})",
        R"({"properties":{"timeseries":[{"time":"x","data":{"instant":{"details":{"air_temperature":1}},"next_1_hours":{"summary":{}}}}]}})",
        R"({"properties":{"timeseries":[{"time":"x","data":{"instant":{"details":{"air_temperature":1}},"next_6_hours":[]}}]}})",
        R"({"properties":{"timeseries":[{"time":"x","data":{"instant":{"details":{"air_temperature":1,"wind_speed":"3"}}}}]}})",
        R"({"properties":{"timeseries":{}}})",
        R"({"properties":{}})",
        R"({"type":"Feature"})",
        R"([])",
        "",
        "\xff\xfe",
    };
    for (const char *body : bad)
        EXPECT_FALSE(Forecast::decode(body)) << body;
    // An empty series reads; the service counts it as a failure.
    EXPECT_EQ(Forecast::decode(R"({"properties":{"timeseries":[]}})"), QList<Forecast::Entry>{});
}

TEST(Forecast, SymbolsForCodes)
{
    // Codes hold several weather words at once, so the order of the matches decides.
    // "lightrainshowersandthunder_day" contains light rain and showers too, yet thunder wins, and
    // "lightrain" must be tried before plain rain to give drizzle. The day or night suffix matters
    // for fair and clear skies; alone, as in "_night", it selects nothing and the cloud remains.
    const std::pair<std::optional<QString>, const char *> cases[] = {
        {std::nullopt, "cloud.fill"},
        {"lightrainshowersandthunder_day", "cloud.bolt.rain.fill"},
        {"heavysleetshowers_night", "cloud.sleet.fill"},
        {"snow", "cloud.snow.fill"},
        {"lightrain", "cloud.drizzle.fill"},
        {"rainshowers_day", "cloud.rain.fill"},
        {"partlycloudy_polartwilight", "cloud.sun.fill"},
        {"fair_night", "cloud.moon.fill"},
        {"clearsky_night", "moon.stars.fill"},
        {"clearsky_day", "sun.max.fill"},
        {"fog", "cloud.fog.fill"},
        {"cloudy", "cloud.fill"},
        {"", "cloud.fill"},
        {"_night", "cloud.fill"},
    };
    for (const auto &[code, symbol] : cases)
        EXPECT_EQ(Forecast::symbolFor(code), QLatin1String(symbol)) << code.value_or("<none>").toStdString();
}

// An answer that does not decode becomes an empty list, so a mistake in the test data shows up as
// a wrong size instead of an access to an empty optional.
QList<Forecast::Entry> entries(const QList<ForecastEntryJson> &json)
{
    return Forecast::decode(forecastJson(json)).value_or(QList<Forecast::Entry>{});
}

TEST(Forecast, HoursInThePlacesZoneAndLocale)
{
    QList<ForecastEntryJson> json;
    for (int h = 10; h < 20; ++h)
        json.append({"2024-06-21T" + QByteArray::number(h) + ":00:00Z", double(h), {}, "clearsky_day", "fog"});
    json[2].next1.clear(); // falls back to the six-hour code
    const QList<Forecast::Entry> list = entries(json);

    const auto hours12 = Forecast::hours(list, rome, QLocale(QLocale::English, QLocale::UnitedStates));
    // Ten hours go in, 12:00 to 21:00 in Rome, and seven come out.
    ASSERT_EQ(hours12.size(), 7);
    QStringList labels;
    for (const auto &h : hours12)
        labels.append(h.label);
    // 11:00 UTC is 13:00 in Rome; no day period.
    EXPECT_EQ(labels, (QStringList{"Now", "1", "2", "3", "4", "5", "6"}));
    // Index 2 is the hour whose one-hour code was cleared above, so its symbol comes from "fog"
    // instead of "clearsky_day".
    EXPECT_EQ(hours12[2].symbol, QStringLiteral("cloud.fog.fill"));
    const auto hours24 = Forecast::hours(list, rome, QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(hours24[1].label, QStringLiteral("13"));
    // Tokyo is nine hours ahead of UTC, so the same 11:00 UTC entry reads 20 there.
    EXPECT_EQ(Forecast::hours(list, QTimeZone("Asia/Tokyo"), QLocale(QLocale::English, QLocale::UnitedKingdom))[1].label,
              QStringLiteral("20"));

    // Fewer entries: all of them; an unreadable first time leaves no "Now".
    json = {{"2024-06-21 10:00"}, {"2024-06-21T11:00:00Z"}, {"2024-06-21T12:00:00+02:00"}};
    const auto few = Forecast::hours(entries(json), rome, QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The entry without a readable time is dropped. The other two keep their input order, although
    // 12:00+02:00 is 10:00 UTC and thus earlier than the 11:00 UTC before it: hours does not sort.
    ASSERT_EQ(few.size(), 2);
    EXPECT_EQ(few[0].label, QStringLiteral("13"));
    EXPECT_EQ(few[1].label, QStringLiteral("12"));
}

TEST(Forecast, DaysTakeTheEntryNearestNoonAndTheirHigh)
{
    const QList<ForecastEntryJson> json = {
        // Rome is UTC+2: these are 23:00 on the 20th and the first hours of the 21st.
        {"2024-06-20T21:00:00Z", 18, {}, "clearsky_night"},
        {"2024-06-21T09:00:00Z", 24, {}, "rain", "snow"},  // 11:00: nearest noon, first of the tie
        {"2024-06-21T11:00:00Z", 26, {}, "fog", "fog"},    // 13:00: as near, later
        {"2024-06-21T20:00:00Z", 19, {}, "cloudy"},
        {"2024-06-22T10:00:00Z", 15, {}, "lightrain"},     // 12:00, only a one-hour code
        {"2024-06-23T10:00:00Z", 15},
        {"2024-06-24T10:00:00Z", 15},
        {"2024-06-25T10:00:00Z", 15},
    };
    const auto days = Forecast::days(entries(json), rome, QLocale(QLocale::English, QLocale::UnitedStates));
    // The entries cover six local dates, the 20th to the 25th, and the result stops after four.
    ASSERT_EQ(days.size(), 4);
    EXPECT_EQ(days[0].date, QDateTime(QDate(2024, 6, 20), QTime(0, 0), rome));
    EXPECT_EQ(days[0].weekday, QStringLiteral("Thu"));
    // The high and the symbol of a day can come from different entries: 26 is from 13:00, while
    // the snow symbol is from 11:00.
    EXPECT_EQ(days[1].high, 26);
    // The six-hour code comes first for days.
    EXPECT_EQ(days[1].symbol, QStringLiteral("cloud.snow.fill"));
    // This day has no six-hour code, so the one-hour "lightrain" stands in.
    EXPECT_EQ(days[2].symbol, QStringLiteral("cloud.drizzle.fill"));
    EXPECT_EQ(days[3].weekday, QStringLiteral("Sun"));
}

TEST(Forecast, UvPeakOfTodayInThePlacesZone)
{
    // 08:00 UTC is 10:00 in Rome on the 21st, which makes today run from 22:00 UTC on the 20th to
    // 22:00 UTC on the 21st.
    const QDateTime now(QDate(2024, 6, 21), QTime(8, 0), QTimeZone::utc());
    const QList<ForecastEntryJson> json = {
        {"2024-06-20T22:30:00Z", 20, 9.0},  // 00:30 on the 21st in Rome: today
        {"2024-06-21T10:00:00Z", 20, 9.0},  // equal: the earlier stays
        {"2024-06-21T11:00:00Z", 20},
        {"2024-06-21T23:00:00Z", 20, 11.0}, // the 22nd in Rome
    };
    const auto peak = Forecast::uvPeak(entries(json), rome, now);
    ASSERT_TRUE(peak);
    EXPECT_EQ(peak->value, 9.0);
    // The peak may lie before now: 00:30 local has already passed and still counts. Its date is
    // the moment of the entry, not the start of the day.
    EXPECT_EQ(peak->date, QDateTime(QDate(2024, 6, 20), QTime(22, 30), QTimeZone::utc()));
    // Entries without a UV value give no peak, rather than a peak of zero.
    EXPECT_FALSE(Forecast::uvPeak(entries({{"2024-06-21T11:00:00Z", 20}}), rome, now));
}

} // namespace
