/*
 * Tests the models behind the settings' pickers and key fields: city search, world clocks, secret
 * keys and stock symbols. City searches go over HTTP to a loopback server whose request list shows
 * what was really sent. Key fields write to a fake secret store that counts its writes, and the
 * stock service runs on sample quotes. Much of the behaviour depends on a typing pause or later
 * events, so the tests wait for a condition, or wait out a delay to show that nothing more
 * happens.
 */
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Settings/KeyFieldModel.h"
#include "Support/CitySearch.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Markets/StockSymbolsModel.h"
#include "Widgets/Markets/StocksService.h"
#include "Widgets/WorldClock/WorldClockPrefs.h"
#include "Widgets/WorldClock/WorldClocksModel.h"
#include "fakes/FakeSecretStore.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/TempConfig.h"

namespace {

// Builds a search answer with numbered names, Place0, Place1 and so on, so a test can tell which
// results were kept and in what order.
QByteArray placesJson(int count)
{
    QByteArray items;
    for (int i = 0; i < count; ++i) {
        if (i)
            items += ',';
        items += R"({"name":"Place)" + QByteArray::number(i)
                 + R"(","latitude":1,"longitude":2,"timezone":"Europe/Rome","country":"Italy","admin1":"Lazio"})";
    }
    return R"({"results":[)" + items + "]}";
}

} // namespace

// Typing fast sends one query after the pause; short queries clear at once and send nothing.
TEST(CitySearch, SendsOneQueryPerPauseAndKeepsSixResults)
{
    // Ten places come back, more than the six the search keeps, so the cut becomes visible.
    LoopbackHttpServer server([](const QUrl &) { return LoopbackHttpServer::Answer{200, placesJson(10)}; });
    // Each object holds a pointer to the one before it, so this order also makes them go away in
    // the right sequence.
    HttpClient http;
    Geocoder geocoder(&http, server.url(QStringLiteral("/v1/search")));
    CitySearch search(&geocoder);

    for (const char *typed : {"R", "Ro", "Rom", "Rome"})
        search.search(QString::fromLatin1(typed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search.results().isEmpty(); }, 10000));
    // The four calls came without the event loop running in between, so only the last text was
    // left when the pause ended.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(QUrlQuery(server.requests()[0]).queryItemValue(QStringLiteral("name")), QStringLiteral("Rome"));
    ASSERT_EQ(search.results().size(), 6);
    EXPECT_EQ(search.results()[0].title, QStringLiteral("Place0"));
    EXPECT_EQ(search.results()[0].full(), QStringLiteral("Place0, Lazio, Italy"));
    EXPECT_EQ(search.results()[5].title, QStringLiteral("Place5"));

    // Trimmed, this is a single letter, which is too short to search for. The old results go
    // inside the call, without waiting for the pause.
    search.search(QStringLiteral(" x\t"));
    EXPECT_TRUE(search.results().isEmpty());
    QTest::qWait(CitySearch::typingPauseMs + 100);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(CitySearch, AFailedSearchKeepsTheSuggestions)
{
    QByteArray body = placesJson(2);
    // Captures the body by reference, so changing the variable later changes the next answer.
    LoopbackHttpServer server([&](const QUrl &) { return LoopbackHttpServer::Answer{200, body}; });
    HttpClient http;
    Geocoder geocoder(&http, server.url(QStringLiteral("/v1/search")));
    CitySearch search(&geocoder);
    search.search(QStringLiteral("Rome"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return search.results().size() == 2; }, 10000));

    body = "not json";
    search.search(QStringLiteral("Romb"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000));
    // The server has seen the request, but the client still needs time to receive the answer and
    // reject it.
    QTest::qWait(100);
    EXPECT_EQ(search.results().size(), 2);
}

TEST(CitySearch, SuggestionTexts)
{
    const struct
    {
        // The fields used here are name, region, country and time zone, then the coordinates. The
        // subtitle joins region and country but leaves out an empty part or one equal to the name:
        // Tokyo in Tokyo, Japan gives just "Japan", and Monaco gives nothing.
        GeocodedPlace place;
        QString title, subtitle, full;
    } cases[] = {
        {{"Milan", "Lombardy", "Italy", "Europe/Rome", 1, 2}, "Milan", "Lombardy, Italy", "Milan, Lombardy, Italy"},
        {{"Monaco", "", "Monaco", "Europe/Monaco", 1, 2}, "Monaco", "", "Monaco"},
        {{"Tokyo", "Tokyo", "Japan", "Asia/Tokyo", 1, 2}, "Tokyo", "Japan", "Tokyo, Japan"},
    };
    for (const auto &c : cases) {
        const CitySearch::Result r = CitySearch::resultFor(c.place);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.subtitle, c.subtitle);
        EXPECT_EQ(r.full(), c.full);
        EXPECT_EQ(r.timeZone, c.place.timeZone);
    }
    // A query below two characters after trimming becomes empty, the form that means there is
    // nothing to search for.
    EXPECT_EQ(CitySearch::effectiveQuery(QStringLiteral("  a \t")), QString());
    EXPECT_EQ(CitySearch::effectiveQuery(QStringLiteral(" ab ")), QStringLiteral("ab"));
}

TEST(WorldClocks, ChipTitles)
{
    const struct
    {
        // The title is the last part between slashes that is not empty, with underscores shown as
        // spaces. Where no such part exists, as for "/", the identifier itself is shown.
        const char *zone, *title;
    } cases[] = {{"America/New_York", "New York"},
                 {"America/Argentina/Buenos_Aires", "Buenos Aires"},
                 {"UTC", "UTC"},
                 {"/", "/"},
                 {"Europe//Rome/", "Rome"}};
    for (const auto &c : cases)
        EXPECT_EQ(WorldClocksModel::chipTitle(QString::fromLatin1(c.zone)), QString::fromLatin1(c.title));
}

TEST(WorldClocks, AddsUpToFourAndExplainsWhatItCannotAdd)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    WorldClocksModel model;
    // A fixed time on a full minute makes the seconds check below meaningful: a time shown with
    // seconds would contain ":00:".
    model.setClock([] { return QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC); });
    EXPECT_TRUE(model.canAdd());  // the three default zones
    EXPECT_EQ(model.caption(), QStringLiteral("Up to 4 cities."));

    // A place without a time zone is refused, and the caption names it.
    model.add(QStringLiteral("Nowhere"), QString());
    EXPECT_EQ(model.caption(), QStringLiteral("Nowhere: time zone not found."));
    // Clocks are told apart by zone and not by city, so a second city in New York's zone is
    // refused and the stored list stays as it was.
    model.add(QStringLiteral("Brooklyn"), QStringLiteral("America/New_York"));
    EXPECT_EQ(model.caption(), QStringLiteral("Brooklyn shares a time zone with a city you already have."));
    EXPECT_EQ(WorldClockPrefs::shared().worldClocks(), QStringLiteral("America/New_York, Europe/London, Asia/Tokyo"));

    model.add(QStringLiteral("Rome"), QStringLiteral("Europe/Rome"));
    EXPECT_EQ(WorldClockPrefs::shared().worldClocks(), QStringLiteral("America/New_York, Europe/London, Asia/Tokyo, Europe/Rome"));
    EXPECT_FALSE(model.canAdd());
    // A successful add also clears the earlier explanation.
    EXPECT_EQ(model.caption(), QStringLiteral("Up to 4 cities."));
    const QVariantMap first = model.chips().value(0).toMap();
    EXPECT_EQ(first.value(QStringLiteral("title")).toString(), QStringLiteral("New York"));
    EXPECT_FALSE(first.value(QStringLiteral("detail")).toString().contains(QStringLiteral(":00:")));

    // Removing rewrites the text without identifiers that did not parse.
    WorldClockPrefs::shared().setWorldClocks(QStringLiteral("Europe/Rome, Mars/Olympus, Asia/Tokyo"));
    // Three entries go in and one comes out: Asia/Tokyo is removed on request, and Mars/Olympus is
    // dropped because it is not a known zone.
    model.remove(QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(WorldClockPrefs::shared().worldClocks(), QStringLiteral("Europe/Rome"));
}

class KeyFieldTest : public ::testing::Test
{
protected:
    // The fields in these tests are given no keychain of their own, so they reach the fake store
    // through the shared one.
    void SetUp() override { Keychain::setShared(&keychain); }
    void TearDown() override { Keychain::setShared(nullptr); }

    FakeSecretStore store;
    Keychain keychain{store};
};

// Typing reaches the secret store once, after the pause, trimmed; a partial key is never stored.
TEST_F(KeyFieldTest, SavesOncePerPauseInTyping)
{
    store.put(QString(Keychain::service), QStringLiteral("17track"), "old-key");
    KeyFieldModel field;
    QSignalSpy saved(&field, &KeyFieldModel::saved);
    field.setAccount(QStringLiteral("17track"));
    // The stored key arrives asynchronously; typing before that would mix loading with editing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.text() == QStringLiteral("old-key"); }, 5000));
    // Taken as a baseline, so the checks count only the writes that typing causes.
    const int writesBefore = store.writeCount;

    for (const char *typed : {"n", "ne", "new", "new-", "new-key "})
        field.setText(QString::fromLatin1(typed));
    // Half the pause has passed since the last keystroke, so nothing may have been written yet.
    QTest::qWait(KeyFieldModel::typingPauseMs / 2);
    EXPECT_EQ(store.writeCount, writesBefore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, 5000));
    EXPECT_EQ(store.writeCount, writesBefore + 1);
    EXPECT_EQ(store.item(QString(Keychain::service), QStringLiteral("17track")), QByteArray("new-key"));

    // Clearing the field removes the item and still reports the change; Return saves at once.
    field.setText(QString());
    field.commit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 2; }, 5000));
    // An empty field leaves no item at all, rather than an item with an empty value.
    EXPECT_EQ(store.item(QString(Keychain::service), QStringLiteral("17track")), std::nullopt);
}

// The field is destroyed before its typing pause ends, so the pending text has to be handed on at
// destruction. The write may finish later, which is why the test waits for the store.
TEST_F(KeyFieldTest, ClosingRightAfterTypingKeepsTheKey)
{
    {
        KeyFieldModel field;
        field.setAccount(QStringLiteral("parcel"));
        field.setText(QStringLiteral("typed"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.item(QString(Keychain::service), QStringLiteral("parcel")).has_value(); }, 5000));
    EXPECT_EQ(store.item(QString(Keychain::service), QStringLiteral("parcel")), QByteArray("typed"));
}

TEST(StockSymbols, PagesChipsAndChangeTexts)
{
    const struct
    {
        // Four symbols fit on a page, rounded up, so 5 symbols need 2 pages. Even an empty list
        // has one page.
        int symbols, pages;
    } cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {16, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(StockSymbolsModel::pageCount(c.symbols), c.pages) << c.symbols;
    EXPECT_EQ(StockSymbolsModel::chipTitle(QStringLiteral("^GSPC")), QStringLiteral("GSPC"));

    TempConfig config;
    Preferences &prefs = Preferences::shared();
    // Sample quotes stand in for the service's, so the preview has prices without a network.
    FakeSecretStore store;
    Keychain keychain(store);
    StocksService::Options setup;
    setup.keychain = &keychain;
    // A short delay keeps the wait for quotes brief.
    setup.debounce = std::chrono::milliseconds(10);
    setup.samples = true;
    StocksService service(setup);
    StockSymbolsModel model(&service);
    QSignalSpy changed(&model, &StockSymbolsModel::symbolsChanged);
    // Five symbols fill the first page and put ^E in the first slot of the second.
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("A, B, C, D, ^E"));
    QVariantList pages = model.pages();
    ASSERT_EQ(pages.size(), 2);
    QVariantList second = pages[1].toMap().value(QStringLiteral("slots")).toList();
    // A page has four slots even when it is not full; the unused ones are empty maps.
    ASSERT_EQ(second.size(), 4);
    EXPECT_EQ(second[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("E"));
    // The event loop has not run since the symbols were set, so there is no quote yet and a dash
    // takes its place.
    EXPECT_EQ(second[0].toMap().value(QStringLiteral("price")).toString(), QStringLiteral("—"));
    EXPECT_TRUE(second[1].toMap().isEmpty());
    // The preview follows the service's quotes.
    const int before = changed.count();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.quotes().size() == 5; }, 5000));
    EXPECT_GT(changed.count(), before);
    second = model.pages()[1].toMap().value(QStringLiteral("slots")).toList();
    // Quotes follow the order of the symbols: index 4 is the fifth, shown in the first slot of the
    // second page.
    EXPECT_EQ(second[0].toMap().value(QStringLiteral("price")).toString(), service.quotes()[4].priceText());
    // Removal takes the symbol as stored, with its caret, and not the shortened title on the chip.
    model.remove(QStringLiteral("^E"));
    EXPECT_EQ(MarketsPrefs::shared().stockSymbolList(), (QStringList{"A", "B", "C", "D"}));

    model.setQuery(QStringLiteral("tsla "));
    model.addFromQuery();  // no matches: the text as typed, upper-cased by the store
    EXPECT_EQ(MarketsPrefs::shared().stockSymbolList().last(), QStringLiteral("TSLA"));
    EXPECT_TRUE(model.canAdd());
}
