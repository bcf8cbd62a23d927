/*
 * Checks the place search against a local HTTP server: Geocoder sends the text through HttpClient,
 * and its callback receives either the decoded places or nothing on failure. decode is also
 * checked by itself on raw JSON. The last test fixes where Endpoints takes an address from: an
 * override set in code comes first, then the environment variable, then the built-in address. Both
 * kinds of override outlive the objects in a test, so they are cleared again after use.
 */
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "Support/Endpoints.h"
#include "Support/Geocoder.h"
#include "Support/HttpClient.h"
#include "harness/LoopbackHttpServer.h"

namespace {

using Outcome = std::optional<std::optional<QList<GeocodedPlace>>>;

// Runs one search and waits up to ten seconds for it. The outer optional tells whether the
// callback came at all; the inner one is what it delivered, empty for a failed search.
Outcome searchOnce(Geocoder &geocoder, const QString &text)
{
    Outcome outcome;
    // Assigning an empty places still fills the outer optional, so the wait ends on a failure too.
    geocoder.search(text, 6, [&](std::optional<QList<GeocodedPlace>> places) { outcome = places; });
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 10000))
        return std::nullopt;
    return outcome;
}

// The second place has no admin1, which must not cause it to be dropped.
const QByteArray milan = R"({"results":[
    {"id":1,"name":"Milan","latitude":45.46427,"longitude":9.18951,"timezone":"Europe/Rome",
     "country":"Italy","admin1":"Lombardy"},
    {"id":2,"name":"Milan","latitude":35.9198,"longitude":-88.7589,"timezone":"America/Chicago",
     "country":"United States"}],"generationtime_ms":0.5})";

} // namespace

TEST(Geocoder, AsksTheConfiguredServiceAndDecodesItsPlaces)
{
    LoopbackHttpServer server([](const QUrl &) { return LoopbackHttpServer::Answer{200, milan}; });
    HttpClient http;
    // The Geocoder below is given no address of its own, so it takes this one.
    Endpoints::setOverride(Endpoints::geocoding, server.url(QStringLiteral("/v1/search")));
    Geocoder geocoder(&http);

    // The space, & and + would change the query if they were not percent-encoded.
    const Outcome outcome = searchOnce(geocoder, QStringLiteral("Mil & an+"));
    // Cleared before the first ASSERT, which would leave the test and keep the override for later
    // ones.
    Endpoints::setOverride(Endpoints::geocoding, {});
    // Tests both levels: the callback came, and it brought a list.
    ASSERT_TRUE(outcome && *outcome);
    const QList<GeocodedPlace> places = **outcome;
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0], (GeocodedPlace{"Milan", "Lombardy", "Italy", "Europe/Rome", 45.46427, 9.18951}));
    EXPECT_EQ(places[1].admin1, QString());
    EXPECT_EQ(places[1].timeZone, QStringLiteral("America/Chicago"));

    ASSERT_EQ(server.requests().size(), 1);
    const QUrl request = server.requests()[0];
    EXPECT_EQ(request.path(), QStringLiteral("/v1/search"));
    const QUrlQuery query(request);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("Mil & an+"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("6"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("format")), QStringLiteral("json"));
    // Only its presence is checked, not which language is sent.
    EXPECT_FALSE(query.queryItemValue(QStringLiteral("language")).isEmpty());
}

TEST(Geocoder, FailuresGiveNothing)
{
    HttpClient http;
    {
        Geocoder dead(&http, LoopbackHttpServer::deadUrl(QStringLiteral("/v1/search")));
        const Outcome outcome = searchOnce(dead, QStringLiteral("Milan"));
        // A failed connection must still reach the callback; only the inner optional is empty.
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, std::nullopt);
    }
    // The first three bodies arrive with status 200 but are not an object with a results array.
    // The last body is valid, so there the status 500 alone must make the search fail.
    struct Case
    {
        int status;
        QByteArray body;
    } cases[] = {
        {200, "<html>busy</html>"},
        {200, R"({"results": {"name": "Milan"}})"},
        {200, R"([{"name": "Milan"}])"},
        {500, milan},
    };
    for (const Case &c : cases) {
        LoopbackHttpServer server([&](const QUrl &) { return LoopbackHttpServer::Answer{c.status, c.body}; });
        Geocoder geocoder(&http, server.url(QStringLiteral("/v1/search")));
        const Outcome outcome = searchOnce(geocoder, QStringLiteral("Milan"));
        ASSERT_TRUE(outcome) << c.body.constData();
        EXPECT_EQ(*outcome, std::nullopt) << c.body.constData();
    }
}

TEST(Geocoder, DecodingKeepsOnlyWellTypedPlaces)
{
    // Nothing found: the service leaves "results" out.
    EXPECT_EQ(Geocoder::decode(R"({"generationtime_ms": 0.3})"), QList<GeocodedPlace>());
    // One bad entry drops only itself. Dropped here are a name, latitude or timezone of the wrong
    // type, a missing longitude, a latitude above 90, a blank name and an entry that is no object.
    // A null country counts as absent, so G stays.
    const auto places = Geocoder::decode(R"({"results": [
        {"name": "A", "latitude": 1, "longitude": 2, "timezone": "Europe/Rome"},
        {"name": 5, "latitude": 1, "longitude": 2},
        {"name": "B", "latitude": "1", "longitude": 2},
        {"name": "C", "latitude": 1},
        {"name": "D", "latitude": 1, "longitude": 2, "timezone": 7},
        {"name": "E", "latitude": 91, "longitude": 2},
        {"name": "  ", "latitude": 1, "longitude": 2},
        "F",
        {"name": "G", "latitude": 1, "longitude": 2, "country": null}
    ]})");
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 2);
    EXPECT_EQ((*places)[0].name, QStringLiteral("A"));
    EXPECT_EQ((*places)[1].name, QStringLiteral("G"));
    EXPECT_EQ((*places)[1].timeZone, QString());
}

// Goes from the built-in address through the environment variable to the override in code, then
// takes both away again.
TEST(Endpoints, OverridesReplaceTheBuiltInAddress)
{
    qunsetenv("TAMSEL_ENDPOINT_GEOCODING"); // the test main's closed port
    EXPECT_EQ(Endpoints::base(Endpoints::geocoding).scheme(), QStringLiteral("https"));
    qputenv("TAMSEL_ENDPOINT_GEOCODING", "http://127.0.0.1:9/geo");
    EXPECT_EQ(Endpoints::base(Endpoints::geocoding), QUrl("http://127.0.0.1:9/geo"));
    // The environment variable is still set, so this shows that the override wins over it.
    Endpoints::setOverride(Endpoints::geocoding, QUrl("http://127.0.0.1:8/x"));
    EXPECT_EQ(Endpoints::base(Endpoints::geocoding), QUrl("http://127.0.0.1:8/x"));
    // An empty URL removes the override.
    Endpoints::setOverride(Endpoints::geocoding, {});
    qunsetenv("TAMSEL_ENDPOINT_GEOCODING");
    EXPECT_EQ(Endpoints::base(Endpoints::geocoding), Endpoints::builtIn(Endpoints::geocoding));
    // An unknown name gives an empty URL.
    EXPECT_TRUE(Endpoints::base("nonexistent").isEmpty());
}
