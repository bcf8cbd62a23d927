#include <QUrlQuery>

#include "Widgets/Markets/CryptoService.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "harness/WebServiceFixture.h"

namespace {

const QByteArray tickers = R"({"result":{"data":[
    {"i":"BTC_USDT","a":"64250","c":"0.018","vv":"900"},
    {"i":"ETH_USD","a":"3420.5","c":"-0.006","vv":"500"},
    {"i":"SOL_USD","a":"148.2","c":"0.042","vv":"300"}]}})";

QByteArray candles(const QString &instrument)
{
    return R"({"result":{"instrument_name":")" + instrument.toUtf8() + R"(","interval":"1h","data":[
        {"t":1,"c":"1.5"},{"t":2,"c":"2.5"}]}})";
}

class CryptoTest : public WebServiceTest
{
protected:
    QByteArray coins = R"([{"symbol":"btc","name":"Bitcoin","current_price":64250,
                            "price_change_percentage_24h":1.8,"sparkline_in_7d":{"price":[1,2,3]}}])";
    QString failingCandles;
    int tickerDelayMs = 0;

    CryptoTest()
    {
        respond = [this](const Request &r) {
            const QString path = r.target.path();
            if (path == QLatin1String("/exchange/v1/public/get-tickers"))
                return Answer{200, tickers, "application/json", {}, tickerDelayMs};
            if (path == QLatin1String("/exchange/v1/public/get-candlestick")) {
                const QString instrument =
                    QUrlQuery(r.target).queryItemValue(QStringLiteral("instrument_name"), QUrl::FullyDecoded);
                if (instrument == failingCandles)
                    return Answer{500, "<html>oops</html>", "text/html"};
                return Answer{200, candles(instrument)};
            }
            if (path == QLatin1String("/api/v3/coins/markets"))
                return Answer{200, coins};
            return Answer{404, "{}"};
        };
        prefs.setEnabledWidgets({WidgetKind::crypto});
        MarketsPrefs::shared().setCryptoRanking(CryptoRanking::mostTraded);
    }

    std::unique_ptr<CryptoService> make()
    {
        CryptoService::Options setup;
        setup.prefs = &prefs;
        setup.keychain = &keychain;
        setup.http = &http;
        setup.samples = false;
        return std::make_unique<CryptoService>(setup);
    }

    static QStringList symbols(const CryptoService &service)
    {
        QStringList list;
        for (const MarketQuote &q : service.quotes())
            list.append(q.symbol);
        return list;
    }
};

TEST_F(CryptoTest, MostTradedWithCandlesInRankOrder)
{
    failingCandles = QStringLiteral("ETH_USD");
    auto service = make();
    EXPECT_EQ(service->status(), QStringLiteral("Loading…"));
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return !service->quotes().isEmpty(); }));
    EXPECT_EQ(symbols(*service), (QStringList{"BTC", "ETH", "SOL"}));
    EXPECT_EQ(service->status(), QString());
    EXPECT_EQ(service->quotes()[0].history, (QList<double>{1.5, 2.5}));
    // One coin's candles failing costs only its history.
    EXPECT_TRUE(service->quotes()[1].history.isEmpty());
    EXPECT_EQ(service->quotes()[2].history.size(), 2);

    const QList<Request> asked = requestsTo(QStringLiteral("/exchange/v1/public/get-candlestick"));
    ASSERT_EQ(asked.size(), 3);
    QList<QByteArray> queries;
    for (const Request &r : asked)
        queries.append(r.rawQuery);
    EXPECT_TRUE(queries.contains("instrument_name=BTC_USDT&timeframe=1h&count=24"));
}

TEST_F(CryptoTest, MarketCapCarriesTheKeyOnlyWhenStored)
{
    MarketsPrefs::shared().setCryptoRanking(CryptoRanking::marketCap);
    auto service = make();
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return !service->quotes().isEmpty(); }));
    QList<Request> asked = requestsTo(QStringLiteral("/api/v3/coins/markets"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].rawQuery,
              QByteArray("vs_currency=usd&order=market_cap_desc&per_page=12&page=1&sparkline=true"));
    EXPECT_FALSE(asked[0].hasHeader(CryptoService::keyHeader));
    EXPECT_EQ(service->quotes()[0].symbol, QStringLiteral("BTC"));

    setKey(CryptoService::account, QStringLiteral("demo-key"));
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/api/v3/coins/markets")).size() == 2; }));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/v3/coins/markets"))[1].header(CryptoService::keyHeader),
              QByteArray("demo-key"));
}

TEST_F(CryptoTest, OfflineOnlyWhileNothingIsShown)
{
    respond = [](const Request &) { return Answer{200, {}, {}, {}, 0, Answer::Action::Close}; };
    auto service = make();
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return service->status() == QStringLiteral("Offline"); }));
    EXPECT_TRUE(service->quotes().isEmpty());

    // A result, even an empty one, clears the status; a later failure keeps what is shown.
    respond = [](const Request &) { return Answer{200, R"({"result":{"data":[]}})"}; };
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return service->status().isEmpty(); }));
    respond = [](const Request &r) {
        return r.target.path().endsWith(QLatin1String("get-tickers")) ? Answer{200, tickers} : Answer{200, "{}"};
    };
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return service->quotes().size() == 3; }));
    respond = [](const Request &) { return Answer{503, "{\"code\":40101}"}; };
    service->refresh();
    QTest::qWait(200);
    EXPECT_EQ(service->quotes().size(), 3);
    EXPECT_EQ(service->status(), QString());
}

TEST_F(CryptoTest, DisabledSendsNothing)
{
    prefs.setEnabledWidgets({WidgetKind::stocks});
    auto service = make();
    service->refresh();
    MarketsPrefs::shared().setCryptoRanking(CryptoRanking::marketCap);
    QTest::qWait(100);
    EXPECT_TRUE(server.recorded().isEmpty());
    EXPECT_EQ(service->status(), QStringLiteral("Loading…"));
}

TEST_F(CryptoTest, LateAnswerOfAnOldRankingIsDropped)
{
    tickerDelayMs = 300;
    auto service = make();
    service->refresh(); // most traded, slow
    QTest::qWait(30);
    MarketsPrefs::shared().setCryptoRanking(CryptoRanking::marketCap); // refreshes at once, fast
    ASSERT_TRUE(waitFor([&] { return !service->quotes().isEmpty(); }));
    EXPECT_EQ(symbols(*service), QStringList{"BTC"});
    EXPECT_EQ(service->quotes()[0].name, QStringLiteral("Bitcoin"));
    // The most-traded answer lands later and changes nothing.
    QTest::qWait(500);
    EXPECT_EQ(service->quotes()[0].name, QStringLiteral("Bitcoin"));
    EXPECT_EQ(service->quotes().size(), 1);
}

} // namespace
