/*
 * Loads six weather tiles in QML and checks their texts before and after one forecast arrives from
 * canned answers. The constructor stores the city, builds the service on the fixture's HTTP client
 * and publishes it as the shared one, all before a test loads any tile. The test then calls
 * refresh() itself and waits for a snapshot before it reads the tiles again.
 */
#include <QUrlQuery>

#include "Bar/BarViewFixture.h"
#include "ForecastJson.h"
#include "Widgets/Weather/WeatherPrefs.h"
#include "Widgets/Weather/WeatherService.h"
#include "harness/ItemTexts.h"
#include "harness/WebServiceFixture.h"

namespace {

// The weather tiles as the bar builds them, fed by the service from the loopback server.
class WeatherViewsTest : public WebServiceTest
{
protected:
    std::unique_ptr<WeatherService> weather;
    QuickFixture quick;

    WeatherViewsTest()
    {
        // The search path gets one place; every other path gets 30 hourly entries.
        respond = [](const Request &r) {
            if (r.target.path() == QLatin1String("/v1/search"))
                return Answer{200, R"({"results":[{"name":"Milan","latitude":45.46,"longitude":9.19,
                                       "timezone":"Europe/Rome","country":"Italy","admin1":"Lombardy"}]})"};
            QList<ForecastEntryJson> entries;
            // Going back ten minutes and zeroing the minutes puts the first entry in the past: at
            // 12:05 it is 11:00, at 12:30 it is 12:00.
            const QDateTime hour = QDateTime::currentDateTimeUtc().addSecs(-600);
            for (int i = 0; i < 30; ++i) {
                entries.append({hour.addSecs(3600 * i).toString(QStringLiteral("yyyy-MM-ddTHH:00:00Z")).toLatin1(),
                                21.4 + i * 0.1, 3.0, "clearsky_day", "fair_day",
                                R"(,"wind_speed":3.75,"wind_from_direction":225)"});
            }
            return Answer{200, forecastJson(entries)};
        };
        WeatherPrefs::shared().setCity(QStringLiteral("Milan, Lombardy, Italy"));
        WeatherService::Options setup;
        setup.prefs = &Preferences::shared();
        setup.http = &http;
        setup.debounce = std::chrono::hours(1);
        setup.samples = false;
        weather = std::make_unique<WeatherService>(setup);
        WeatherService::setShared(weather.get());
    }
    ~WeatherViewsTest() override
    {
        // The tiles go first, while the service they show is still alive and shared; the members
        // are destroyed only after this body.
        quick.root.reset();
        WeatherService::setShared(nullptr);
    }
};

TEST_F(WeatherViewsTest, TilesShowThePlaceholderThenTheForecast)
{
    QQuickItem *root = quick.load(R"(Column {
        WidgetView { objectName: "weather"; kind: "weather" }
        WidgetView { objectName: "hourly"; kind: "hourlyForecast" }
        WidgetView { objectName: "wind"; kind: "wind" }
        WidgetView { objectName: "sun"; kind: "sunriseSunset" }
        WidgetView { objectName: "day"; kind: "daytime" }
        WidgetView { objectName: "night"; kind: "night" }
    })");
    ASSERT_TRUE(root);
    for (const char *name : {"weather", "hourly", "wind", "sun", "day", "night"})
        EXPECT_EQ(itemTexts(quick.find(name)), QStringList{"Loading…"}) << name;

    weather->refresh();
    ASSERT_TRUE(quick.waitFor([&] { return weather->hasSnapshot(); }, 5000));
    quick.settle();

    const QStringList current = itemTexts(quick.find("weather"));
    EXPECT_TRUE(current.contains(QStringLiteral("21°"))) << current.join(',').toStdString();
    EXPECT_TRUE(current.contains(QStringLiteral("Milan")));
    const QStringList hours = itemTexts(quick.find("hourly"));
    EXPECT_EQ(hours.first(), QStringLiteral("Now"));
    // Seven hours, each with two texts.
    EXPECT_EQ(hours.size(), 7 * 2);
    // 3.75 m/s times 3.6 is 13.5 km/h, shown as 14; 225 degrees is south-west.
    EXPECT_EQ(itemTexts(quick.find("wind")), (QStringList{"N", "E", "S", "W", "14 km/h", "SW wind"}));
    EXPECT_EQ(itemTexts(quick.find("day")).size(), 2);   // sunrise and sunset
    const QStringList night = itemTexts(quick.find("night"));
    // Must stop here on a mismatch, because the next line indexes the list.
    ASSERT_EQ(night.size(), 3);
    EXPECT_TRUE(night[1].endsWith(QStringLiteral("% lit"))) << night.join(',').toStdString();
}

} // namespace
