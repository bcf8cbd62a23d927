/*
 * Checks how StocksService turns the watch list into published quotes, and how its symbol search
 * answers, against a test server with canned replies. A test arranges preferences, key and
 * replies, builds a service, runs a pass with refresh(), waits until it is idle and then reads the
 * quotes, the status and the recorded requests. Replies, delay and clock are fixture members read
 * at call time, so a test can change them between two passes of the same service.
 */
#include <QSignalSpy>
#include <QUrlQuery>

#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Markets/StocksService.h"
#include "harness/WebServiceFixture.h"

namespace {

using namespace std::chrono_literals;

// Quotes by symbol; a symbol not listed answers {"c":0} as the service does for unknown ones.
class StocksTest : public WebServiceTest
{
protected:
    // The three watched symbols cover three cases: AAPL has everything, MSFT lacks the change and
    // the profile, and XXXX is not listed at all.
    QHash<QString, QByteArray> quotes{{"AAPL", R"({"c":227.48,"dp":1.24})"}, {"MSFT", R"({"c":441.06})"}};
    QHash<QString, QByteArray> profiles{{"AAPL", R"({"name":"Apple Inc","currency":"USD"})"}};
    // The clock stands still unless a test moves it, so a run near midnight cannot restart the
    // history.
    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(10, 0));
    int quoteDelayMs = 0;

    StocksTest()
    {
        // Captures the fixture rather than copies of the tables, so edits to quotes, profiles or
        // quoteDelayMs apply from the next request on.
        respond = [this](const Request &r) {
            const QString symbol = QUrlQuery(r.target).queryItemValue(QStringLiteral("symbol"), QUrl::FullyDecoded);
            if (r.target.path() == QLatin1String("/api/v1/quote"))
                return Answer{200, quotes.value(symbol, R"({"c":0,"d":null,"dp":null})"), "application/json", {},
                              quoteDelayMs};
            if (r.target.path() == QLatin1String("/api/v1/stock/profile2"))
                return Answer{200, profiles.value(symbol, "{}")};
            return Answer{404, R"({"error":"not found"})"};
        };
        prefs.setEnabledWidgets({WidgetKind::stocks});
        MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL, XXXX, MSFT"));
        setKey(StocksService::account, QStringLiteral("secret-key"));
    }

    // The service keeps using the fixture's objects and clock, so the returned pointer must not
    // outlive the fixture. A test can hand in its own keychain; the short keyRetry brings a
    // repeated pass well within the tests' waits.
    std::unique_ptr<StocksService> make(Keychain *keys = nullptr)
    {
        StocksService::Options setup;
        setup.prefs = &prefs;
        setup.keychain = keys ? keys : &keychain;
        setup.keyRetry = 50ms;
        setup.http = &http;
        setup.now = [this] { return now; };
        setup.samples = false;
        return std::make_unique<StocksService>(setup);
    }

    // The wait means something only if refresh() has already marked the service as refreshing when
    // it returns.
    void pass(StocksService &service)
    {
        service.refresh();
        ASSERT_TRUE(waitFor([&] { return !service.isRefreshing(); }));
    }

    static QStringList symbols(const StocksService &service)
    {
        QStringList list;
        for (const MarketQuote &q : service.quotes())
            list.append(q.symbol);
        return list;
    }
};

TEST_F(StocksTest, APassPublishesQuotesInWatchListOrder)
{
    auto service = make();
    EXPECT_EQ(service->status(), QStringLiteral("Loading…"));
    pass(*service);
    // XXXX has a price of 0: left out, the others keep their order.
    EXPECT_EQ(symbols(*service), (QStringList{"AAPL", "MSFT"}));
    // An empty status stands for a normal pass, even though XXXX was dropped from it.
    EXPECT_EQ(service->status(), QString());
    const MarketQuote &aapl = service->quotes()[0];
    EXPECT_EQ(aapl.name, QStringLiteral("Apple Inc"));
    EXPECT_EQ(aapl.changePercent, 1.24);
    EXPECT_EQ(aapl.history, QList<double>{227.48});
    // No "dp", an empty profile: change 0, the symbol as name, dollars.
    const MarketQuote &msft = service->quotes()[1];
    EXPECT_EQ(msft.changePercent, 0);
    EXPECT_EQ(msft.name, QStringLiteral("MSFT"));
    EXPECT_EQ(msft.currency, QStringLiteral("USD"));

    // The key travels in its header, never in the address.
    for (const Request &r : server.recorded()) {
        // Checks quote and profile requests alike, since both kinds are in the recorded list.
        EXPECT_EQ(r.header(StocksService::keyHeader), QByteArray("secret-key"));
        EXPECT_FALSE(r.rawQuery.contains("token")) << r.rawQuery.constData();
        EXPECT_FALSE(r.rawTarget.contains("secret-key"));
    }

    // A second pass asks for no profile again, also not for the one that came back empty.
    const qsizetype profilesAsked = requestsTo(QStringLiteral("/api/v1/stock/profile2")).size();
    // One for each watched symbol, XXXX included, although it has no price.
    EXPECT_EQ(profilesAsked, 3);
    pass(*service);
    EXPECT_EQ(requestsTo(QStringLiteral("/api/v1/stock/profile2")).size(), profilesAsked);
    // Each pass adds a point, even when the price has not moved.
    EXPECT_EQ(service->quotes()[0].history, (QList<double>{227.48, 227.48}));
}

TEST_F(StocksTest, SymbolsAreEncodedInTheQuery)
{
    // These characters would change the query if sent as they are: a bare "&" would end the value,
    // and "+" can be read as a space.
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("BRK+B, ^GSPC, A&B=C"));
    auto service = make();
    pass(*service);
    QList<QByteArray> queries;
    for (const Request &r : requestsTo(QStringLiteral("/api/v1/quote")))
        queries.append(r.rawQuery);
    // The order in which the requests arrive is not part of the test. Sorted by bytes, "%" comes
    // before the letters, which puts ^GSPC first.
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (QList<QByteArray>{"symbol=%5EGSPC", "symbol=A%26B%3DC", "symbol=BRK%2BB"}));
}

TEST_F(StocksTest, GatesAndShortcuts)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString status;
        bool requests;
    };
    // A list of separators only counts as empty. With the quotes cleared, the server still
    // answers, but with a price of 0 for each symbol, so requests are made and nothing is left to
    // show.
    const Case cases[] = {
        {"page kinds alone", [&] { prefs.setEnabledWidgets({WidgetKind::stocksPage2, WidgetKind::stocksPage3}); },
         QStringLiteral("Loading…"), false},
        {"no key", [&] { setKey(StocksService::account, std::nullopt); },
         QStringLiteral("Add your Finnhub key"), false},
        {"empty list", [&] { MarketsPrefs::shared().setStockSymbols(QStringLiteral(" ;, ")); }, QStringLiteral("Add symbols"), false},
        {"every quote fails", [&] { quotes.clear(); }, QStringLiteral("No data — check the key and symbols"), true},
        {"compact kind alone", [&] { prefs.setEnabledWidgets({WidgetKind::stocksCompact}); }, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its record across the cases, so only the growth since this point
        // counts.
        const qsizetype before = server.recorded().size();
        c.arrange();
        // A new service for each case, built after the arrangement, so no quotes or status carry
        // over from the case before.
        auto service = make();
        service->refresh();
        // Gives a request that should not be made time to reach the server before the count is
        // compared.
        QTest::qWait(50);
        ASSERT_TRUE(waitFor([&] { return !service->isRefreshing(); }));
        EXPECT_EQ(service->status(), c.status);
        EXPECT_EQ(server.recorded().size() > before, c.requests);
        // Only the compact case expects an empty status, and it is also the only one with quotes.
        EXPECT_EQ(service->quotes().isEmpty(), c.status != QString());
        // Back to the fixture's defaults.
        prefs.setEnabledWidgets({WidgetKind::stocks});
        MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL, XXXX, MSFT"));
        setKey(StocksService::account, QStringLiteral("secret-key"));
        quotes = {{"AAPL", R"({"c":227.48,"dp":1.24})"}, {"MSFT", R"({"c":441.06})"}};
    }
}

TEST_F(StocksTest, FailedPassKeepsTheQuotesOnShow)
{
    auto service = make();
    pass(*service);
    ASSERT_EQ(service->quotes().size(), 2);
    const QList<MarketQuote> shown = service->quotes();
    // From here on each request ends in a closed connection, so the second pass gets no price for
    // any symbol.
    respond = [](const Request &) { return Answer{200, "", "text/plain", {}, 0, Answer::Action::Close}; };
    pass(*service);
    EXPECT_EQ(service->quotes(), shown);
    // Status and quotes are independent here: the message appears while the earlier quotes are
    // still there.
    EXPECT_EQ(service->status(), QStringLiteral("No data — check the key and symbols"));
}

// A secret store that is slow to answer (at login, on a busy machine) is not "no key": the pass
// is tried again rather than ask for a key the user has stored.
TEST_F(StocksTest, AStoreThatDoesNotAnswerIsAskedAgainNotTakenForNoKey)
{
    // A second keychain over the same store, so the key has to be read from the store and meets
    // the failures set next.
    Keychain uncached{store};
    // Enough failures to use up all the attempts of one read. The first pass then ends without an
    // answer, and the retry 50 ms later finds the key.
    store.failReads = Keychain::readAttempts;
    auto service = make(&uncached);
    service->refresh();
    // refresh() was called once only, so the quotes must come from the pass that the service
    // repeats by itself.
    ASSERT_TRUE(waitFor([&] { return service->quotes().size() == 2; }));
    EXPECT_EQ(store.failReads, 0);
    EXPECT_NE(service->status(), QStringLiteral("Add your Finnhub key"));
}

TEST_F(StocksTest, OverlappingRefreshIsDropped)
{
    // Keeps the first pass open long enough for the second refresh() to fall into it.
    quoteDelayMs = 200;
    auto service = make();
    service->refresh();
    service->refresh(); // the tile appearing during a timer tick
    ASSERT_TRUE(waitFor([&] { return !service->isRefreshing(); }));
    // Longer than the reply delay, so a second pass that was queued instead of dropped would show
    // up as six quote requests, not three.
    QTest::qWait(300);
    EXPECT_EQ(requestsTo(QStringLiteral("/api/v1/quote")).size(), 3);
}

TEST_F(StocksTest, HistoryIsCappedAndRestartsAtMidnight)
{
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL"));
    auto service = make();
    // One pass more than the history holds. The prices run from 100 to 196, and the points 101 to
    // 196 that remain are 96 values.
    for (int i = 0; i < 97; ++i) {
        quotes["AAPL"] = R"({"c":)" + QByteArray::number(100 + i) + "}";
        pass(*service);
    }
    const QList<double> &day = service->quotes()[0].history;
    ASSERT_EQ(day.size(), StocksService::historyLimit);
    EXPECT_EQ(day.first(), 101); // the oldest went
    EXPECT_EQ(day.last(), 196);

    // Thirty seconds into the next day. The server still answers 196, so the new history holds
    // just this pass's price.
    now = QDateTime(QDate(2026, 3, 11), QTime(0, 0, 30));
    pass(*service);
    EXPECT_EQ(service->quotes()[0].history, QList<double>{196});
}

TEST_F(StocksTest, WatchListChangesRefreshAfterAPause)
{
    // Built by hand for the short debounce. The test never calls refresh(), so any request comes
    // from a change to the watch list.
    StocksService::Options setup;
    setup.prefs = &prefs;
    setup.keychain = &keychain;
    setup.http = &http;
    setup.debounce = 30ms;
    setup.samples = false;
    StocksService service(setup);
    MarketsPrefs::shared().setStockSymbols(MarketsPrefs::shared().stockSymbols()); // the same text: no change
    // Well past the 30 ms debounce, so a pass set off by the unchanged text would have been
    // recorded.
    QTest::qWait(80);
    EXPECT_TRUE(server.recorded().isEmpty());
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL"));
    // Comes within the debounce of the change before it. One pass over the final list makes two
    // quote requests; a pass for each change would make three.
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL, MSFT"));
    ASSERT_TRUE(waitFor([&] { return service.quotes().size() == 2; }));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/v1/quote")).size(), 2);
}

TEST_F(StocksTest, SearchGivesTheFirstSixAndCanBeCancelled)
{
    // Ten matches, S0 to S9. The first has no "type", to show what becomes of a missing one.
    QByteArray result = R"({"count":10,"result":[)";
    for (int i = 0; i < 10; ++i)
        result += QByteArray(i ? "," : "") + R"({"symbol":"S)" + QByteArray::number(i)
                  + R"(","description":"Stock )" + QByteArray::number(i) + (i == 0 ? R"("})" : R"(","type":"ETP"})");
    result += "]}";
    respond = [&](const Request &r) {
        // The 50 ms delay leaves a window in which a search has been sent but not yet answered,
        // which the cancel cases below need.
        return Answer{200, r.target.path() == QLatin1String("/api/v1/search") ? result : QByteArray("{}"),
                      "application/json", {}, 50};
    };
    auto service = make();

    // Optional, so that an empty answer can be told from no answer yet.
    std::optional<QList<StockMatch>> found;
    QObject context;
    service->search(QStringLiteral("s&p 500+"), &context, [&](QList<StockMatch> m) { found = m; });
    ASSERT_TRUE(waitFor([&] { return found.has_value(); }));
    ASSERT_EQ(found->size(), 6);
    // The exchange is filled from "type" and stays empty when the answer has none.
    EXPECT_EQ(found->first(), (StockMatch{"S0", "Stock 0", ""}));
    EXPECT_EQ(found->last().exchange, QStringLiteral("ETP"));
    const QList<Request> searches = requestsTo(QStringLiteral("/api/v1/search"));
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches[0].rawQuery, QByteArray("q=s%26p%20500%2B"));
    EXPECT_EQ(searches[0].header(StocksService::keyHeader), QByteArray("secret-key"));

    // Cancelled before or after the request left: never answers.
    for (int waitMs : {0, 20}) {
        bool answered = false;
        StocksService::SearchCall call =
            service->search(QStringLiteral("app"), &context, [&](QList<StockMatch>) { answered = true; });
        // With 0 the call is cancelled almost at once; with 20 it is cancelled while the 50 ms
        // reply is still on its way.
        QTest::qWait(waitMs);
        call.cancel();
        // Outlasts the reply, so a callback that survived the cancel would have run by now.
        QTest::qWait(150);
        EXPECT_FALSE(answered) << waitMs;
    }

    // No key: an empty list and no request.
    setKey(StocksService::account, std::nullopt);
    const qsizetype before = server.recorded().size();
    found.reset();
    service->search(QStringLiteral("app"), &context, [&](QList<StockMatch> m) { found = m; });
    // The callback still runs without a key, so a caller waiting for the result is not left
    // hanging.
    ASSERT_TRUE(waitFor([&] { return found.has_value(); }));
    EXPECT_TRUE(found->isEmpty());
    EXPECT_EQ(server.recorded().size(), before);
}

} // namespace
