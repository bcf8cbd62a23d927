/*
 * Runs the real WeatherService against a local geocoder and forecast whose answers the fixture
 * chooses by URL path. A refresh first looks the city up by name, picks one of the results, then
 * asks for the forecast at its coordinates and writes the snapshot or a status. The tests steer
 * this by changing the fixture's answers, and judge it by the snapshot, the status and the
 * requests that arrived. Since the answers are read when a request comes in, a change takes effect
 * even after the service exists.
 */
#include <QUrlQuery>

#include "ForecastJson.h"
#include "Widgets/Weather/WeatherPrefs.h"
#include "Widgets/Weather/WeatherService.h"
#include "harness/WebServiceFixture.h"

namespace {

using namespace std::chrono_literals;

// The coordinates go through QByteArray::number, which keeps six significant digits: -78.52496 is
// sent as -78.525.
QByteArray place(const char *name, double lat, double lon, const char *zone, const char *country,
                 const char *admin1)
{
    return QByteArray(R"({"name":")") + name + R"(","latitude":)" + QByteArray::number(lat) + R"(,"longitude":)"
           + QByteArray::number(lon) + R"(,"timezone":")" + zone + R"(","country":")" + country + R"(","admin1":")"
           + admin1 + R"("})";
}

class WeatherTest : public WebServiceTest
{
protected:
    // Geocoder answers by name; the forecast answers for any place.
    QHash<QString, QByteArray> places{
        {"Milan", R"({"results":[)" + place("Milan", 35.9198, -88.7589, "America/Chicago", "United States", "Tennessee")
                      + "," + place("Milan", 45.4643, 9.1895, "Europe/Rome", "Italy", "Lombardy") + "]}"},
        {"Quito", R"({"results":[)" + place("Quito", -0.22986, -78.52496, "Nowhere/Zone", "Ecuador", "Pichincha") + "]}"},
        {"Atlantis", R"({"generationtime_ms":0.2})"},
    };
    // The first entry has the values the snapshot is checked against; the second has just a
    // temperature, so a snapshot taken from it would lack symbol, wind and UV.
    QByteArray forecast = forecastJson({{"2024-06-21T10:00:00Z", 21.4, 4.6, "partlycloudy_day", "", R"(,"wind_speed":3.75)"},
                                        {"2024-06-21T11:00:00Z", 22.0}});
    Answer geocoderFailure{200, {}};
    // While set, the geocoder closes the connection without an answer, which stands for being
    // offline.
    bool geocoderDown = false;
    // Keyed by the latitude exactly as written in the query, for example "45.4643"; other places
    // are answered without delay.
    QHash<QString, int> forecastDelayByLat;

    WeatherTest()
    {
        respond = [this](const Request &r) {
            if (r.target.path() == QLatin1String("/v1/search")) {
                if (geocoderDown)
                    return Answer{200, {}, {}, {}, 0, Answer::Action::Close};
                // The name must be fully decoded to match the plain text keys. An unlisted name
                // gets an empty result list, whereas "Atlantis" gets an answer with no list at
                // all.
                const QString name = QUrlQuery(r.target).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
                return Answer{200, places.value(name, R"({"results":[]})")};
            }
            if (r.target.path() == QLatin1String("/weatherapi/locationforecast/2.0/complete")) {
                const QString lat = QUrlQuery(r.target).queryItemValue(QStringLiteral("lat"));
                return Answer{200, forecast, "application/json", {}, forecastDelayByLat.value(lat)};
            }
            return Answer{404, "{}"};
        };
        // The city is kept in shared preferences, so it is set for each test instead of relying on
        // what the last one left.
        WeatherPrefs::shared().setCity(QStringLiteral("Milan, Lombardy, Italy"));
    }

    // The default pause of an hour keeps the service from refreshing by itself during a test, so
    // the requests counted are those the test asked for. The clock stands at 09:00 UTC on the day
    // of the forecast entries. The service gets pointers to the fixture's preferences and HTTP
    // client and must not outlive the fixture.
    std::unique_ptr<WeatherService> make(std::chrono::milliseconds debounce = 1h)
    {
        WeatherService::Options setup;
        setup.prefs = &prefs;
        setup.http = &http;
        setup.now = [] { return QDateTime(QDate(2024, 6, 21), QTime(9, 0), QTimeZone::utc()); };
        setup.debounce = debounce;
        setup.samples = false;
        return std::make_unique<WeatherService>(setup);
    }

    // Refreshes and waits until both the geocoder and the forecast have had their say.
    void refresh(WeatherService &service, const std::optional<QString> &city = std::nullopt)
    {
        service.refresh(city);
        EXPECT_TRUE(waitFor([&] { return !service.isRefreshing(); }));
        // Handles events for a little longer, so that work still queued when the flag drops is
        // done before the checks.
        QTest::qWait(10);
    }

    QList<Request> forecasts() const { return requestsTo(QStringLiteral("/weatherapi/locationforecast/2.0/complete")); }
    QList<Request> lookups() const { return requestsTo(QStringLiteral("/v1/search")); }
};

TEST_F(WeatherTest, FindsTheStoredPlaceAndAsksForItsForecast)
{
    // German writes a comma as the decimal sign. The query must still say lat=45.4643, so the
    // coordinates may not be formatted with the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto service = make();
    EXPECT_EQ(service->status(), QStringLiteral("Loading…"));
    refresh(*service);
    // Restored before the first ASSERT, which leaves the test on failure and would otherwise pass
    // the German locale on to later tests.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(service->snapshot());

    // The text before the first comma, ten results; the full text picks the Italian Milan.
    ASSERT_EQ(lookups().size(), 1);
    const QUrlQuery lookup(lookups()[0].target);
    EXPECT_EQ(lookup.queryItemValue(QStringLiteral("name")), QStringLiteral("Milan"));
    EXPECT_EQ(lookup.queryItemValue(QStringLiteral("count")), QStringLiteral("10"));
    ASSERT_EQ(forecasts().size(), 1);
    EXPECT_EQ(forecasts()[0].rawQuery, QByteArray("lat=45.4643&lon=9.1895"));
    EXPECT_EQ(forecasts()[0].header("User-Agent"), QByteArray("Tamsel/0.1.0 app.tamsel.Tamsel"));

    const WeatherSnapshot &s = *service->snapshot();
    EXPECT_EQ(s.place, QStringLiteral("Milan"));
    EXPECT_EQ(s.timeZone, QTimeZone("Europe/Rome"));
    EXPECT_EQ(s.temperature, 21.4);
    EXPECT_EQ(s.symbol, QStringLiteral("cloud.sun.fill"));
    EXPECT_EQ(s.windSpeed, 3.75);
    EXPECT_EQ(s.uvNow, 4.6);
    EXPECT_EQ(service->status(), QStringLiteral("Loading…")); // a success leaves the status alone

    // The same city again: no new lookup.
    refresh(*service, QStringLiteral("Milan, Lombardy, Italy"));
    // The place found earlier is reused, but its forecast is fetched anew.
    EXPECT_EQ(lookups().size(), 1);
    EXPECT_EQ(forecasts().size(), 2);
}

TEST_F(WeatherTest, FirstResultWhenNoneMatchesAndSystemZoneForAnUnknownOne)
{
    auto service = make();
    refresh(*service, QStringLiteral("Milan"));
    ASSERT_TRUE(service->snapshot());
    // The bare name matches neither full text, so the first result, the American one, is taken.
    EXPECT_EQ(service->snapshot()->timeZone, QTimeZone("America/Chicago"));
    refresh(*service, QStringLiteral("Quito"));
    ASSERT_TRUE(service->snapshot());
    // Coordinates are rounded to four decimals and padded: -0.22986 becomes -0.2299, and -78.525
    // becomes -78.5250.
    EXPECT_EQ(forecasts().last().rawQuery, QByteArray("lat=-0.2299&lon=-78.5250"));
    EXPECT_EQ(service->snapshot()->timeZone, QTimeZone::systemTimeZone());
}

TEST_F(WeatherTest, FailureTable)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString city;
        bool snapshotBefore;
        bool snapshotAfter;
        QString status; // empty: as before
    };
    // Two kinds of failure are told apart. A blank or unknown city means there is nothing to show,
    // so an existing snapshot is dropped and the status says why. A failed or unreadable answer
    // says nothing about the city: with a snapshot, both it and the status stay, even though it
    // belongs to the previous city; without one, the status becomes "Weather offline".
    const Case cases[] = {
        {"blank city", [] {}, QStringLiteral(" \t "), true, false, QStringLiteral("Set a city")},
        {"not found", [] {}, QStringLiteral("Atlantis"), true, false, QStringLiteral("City not found")},
        {"geocoder offline, no snapshot", [&] { geocoderDown = true; }, QStringLiteral("Quito"), false, false,
         QStringLiteral("Weather offline")},
        {"geocoder offline, snapshot kept", [&] { geocoderDown = true; }, QStringLiteral("Quito"), true, true, {}},
        {"geocoder unreadable", [&] { places[QStringLiteral("Quito")] = "<html/>"; }, QStringLiteral("Quito"), false,
         false, QStringLiteral("Weather offline")},
        {"forecast undecodable", [&] { forecast = R"({"properties":{"timeseries":[{"time":"x"}]}})"; },
         QStringLiteral("Quito"), false, false, QStringLiteral("Weather offline")},
        {"forecast empty, snapshot kept", [&] { forecast = R"({"properties":{"timeseries":[]}})"; },
         QStringLiteral("Quito"), true, true, {}},
    };
    // All cases share one fixture and their arrange steps overwrite its answers, so the originals
    // are copied here and put back before each case.
    const QByteArray goodForecast = forecast;
    const auto goodPlaces = places;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forecast = goodForecast;
        places = goodPlaces;
        geocoderDown = false;
        auto service = make();
        // The snapshot has to be made before arrange runs, while the geocoder and the forecast
        // still work.
        if (c.snapshotBefore) {
            refresh(*service, QStringLiteral("Milan"));
            ASSERT_TRUE(service->snapshot());
        }
        const QString statusBefore = service->status();
        c.arrange();
        refresh(*service, c.city);
        EXPECT_EQ(service->snapshot().has_value(), c.snapshotAfter);
        EXPECT_EQ(service->status(), c.status.isEmpty() ? statusBefore : c.status);
    }
}

TEST_F(WeatherTest, OnlyTheNewestRefreshWrites)
{
    // Holds back the forecast for Milan alone; Quito has another latitude.
    forecastDelayByLat.insert(QStringLiteral("45.4643"), 300);
    auto service = make();
    service->refresh(QStringLiteral("Milan, Lombardy, Italy")); // slow
    // Gives the first refresh time to get past its lookup, so that its forecast is what arrives
    // late.
    QTest::qWait(100);
    service->refresh(QStringLiteral("Quito"));                   // fast
    ASSERT_TRUE(waitFor([&] { return service->snapshot().has_value(); }));
    // Waits beyond the 300 delay, so the late answer for Milan has had its chance to overwrite the
    // result.
    QTest::qWait(400);
    EXPECT_EQ(service->snapshot()->place, QStringLiteral("Quito"));
    // The remembered place must belong to the newest refresh as well, or the next one could reuse
    // the wrong coordinates.
    EXPECT_EQ(service->located()->city, QStringLiteral("Quito"));
}

TEST_F(WeatherTest, CityChangesRefreshOnceAfterThePause)
{
    // No refresh is called in this test: the service has to start each one itself, which is why
    // the pause is cut to 30 ms.
    prefs.setEnabledWidgets({WidgetKind::weather});
    auto service = make(30ms);
    // The current city counts: the first refresh follows the pause.
    ASSERT_TRUE(waitFor([&] { return service->snapshot().has_value(); }));
    EXPECT_EQ(lookups().size(), 1);
    WeatherPrefs::shared().setCity(WeatherPrefs::shared().city()); // signalled again, not changed
    // More than three times the pause, long enough for an unwanted refresh to show up in the
    // count.
    QTest::qWait(100);
    EXPECT_EQ(forecasts().size(), 1);
    // A trailing blank is a change of text but the same city: a refresh without a lookup.
    WeatherPrefs::shared().setCity(WeatherPrefs::shared().city() + QLatin1Char(' '));
    ASSERT_TRUE(waitFor([&] { return forecasts().size() == 2; }));
    EXPECT_EQ(lookups().size(), 1);
}

} // namespace
