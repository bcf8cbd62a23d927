#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

#include "Widgets/Markets/CryptoAnswers.h"
#include "Widgets/Markets/FinnhubAnswers.h"
#include "Widgets/Markets/MarketQuote.h"
#include "Widgets/Markets/StocksWidgetModel.h"

namespace {

TEST(FinnhubAnswers, QuotesAndProfilesReadStrictly)
{
    struct Case
    {
        const char *body;
        bool reads;
        double current;
        std::optional<double> dayPercent;
    };
    const Case quotes[] = {
        {R"({"c":187.5,"d":1.2,"dp":0.64,"t":1})", true, 187.5, 0.64},
        {R"({"c":12,"dp":null})", true, 12, std::nullopt},
        {R"({"c":12})", true, 12, std::nullopt},
        {R"({"c":0,"dp":null})", true, 0, std::nullopt}, // an unknown symbol: read, refused later
        {R"({"c":"12"})", false, 0, {}},
        {R"({"c":null})", false, 0, {}},
        {R"({"dp":1})", false, 0, {}},
        {R"({"c":12,"dp":"1"})", false, 0, {}},
        {R"({"error":"You don't have access to this resource."})", false, 0, {}},
        {R"([{"c":12}])", false, 0, {}},
        {R"({"c":1e999})", false, 0, {}},
        {"", false, 0, {}},
        {"<html>429</html>", false, 0, {}},
    };
    for (const Case &c : quotes) {
        const auto quote = FinnhubAnswers::decodeQuote(c.body);
        ASSERT_EQ(quote.has_value(), c.reads) << c.body;
        if (quote) {
            EXPECT_EQ(quote->current, c.current) << c.body;
            EXPECT_EQ(quote->dayPercent, c.dayPercent) << c.body;
        }
    }

    const auto empty = FinnhubAnswers::decodeProfile("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->name);
    EXPECT_FALSE(empty->currency);
    const auto full = FinnhubAnswers::decodeProfile(R"({"name":"Apple Inc","currency":"USD","ipo":"1980"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, QStringLiteral("Apple Inc"));
    for (const char *bad : {R"({"name":5})", R"({"currency":[]})", "[]", "null", "nope"})
        EXPECT_FALSE(FinnhubAnswers::decodeProfile(bad)) << bad;
}

TEST(FinnhubAnswers, OneUnreadableMatchSpoilsTheSearch)
{
    const auto found = FinnhubAnswers::decodeSearch(
        R"({"count":2,"result":[{"symbol":"AAPL","description":"APPLE INC","type":"Common Stock"},
                                {"symbol":"APC.F","description":"APPLE INC","type":null}]})");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2);
    EXPECT_EQ(found->at(0).type, QStringLiteral("Common Stock"));
    EXPECT_FALSE(found->at(1).type);
    for (const char *bad : {R"({"result":[{"symbol":"A","description":"x"},{"symbol":"B"}]})",
                            R"({"result":[{"symbol":1,"description":"x"}]})", R"({"result":null})", R"({})",
                            R"({"result":{}})"})
        EXPECT_FALSE(FinnhubAnswers::decodeSearch(bad)) << bad;
}

QByteArray tickers(const QByteArray &data)
{
    return R"({"id":-1,"method":"public/get-tickers","code":0,"result":{"data":[)" + data + "]}}";
}

TEST(CryptoAnswers, MostTradedKeepsTheBestUsdPairPerCoin)
{
    const auto decoded = CryptoAnswers::decodeTickers(tickers(R"(
        {"i":"BTC_USD","a":"64000","c":"0.01","vv":"5"},
        {"i":"BTC_USDT","a":"64010","c":"0.0123","vv":"7"},
        {"i":"ETH_USD","a":"3400","vv":"9"},
        {"i":"ETH_USDT","vv":"9"},
        {"i":"SOL_USD_PERP","vv":"100"},
        {"i":"SOL_EUR","vv":"100"},
        {"i":"USDC_USD","vv":"100"},
        {"i":"usdc_USD","a":"1","vv":"0.5"},
        {"i":"XRP_USD","vv":"0"},
        {"i":"ADA_USD"},
        {"i":"DOT_USD","vv":"lots"},
        {"i":"LTC_USD","vv":"inf"},
        {"i":"BCH_USD","vv":"1e999"},
        {"i":"__DOGE__USD_","a":"0.12","vv":"3"}
    )"));
    ASSERT_TRUE(decoded);
    const QList<CryptoAnswers::Candidate> ranked = CryptoAnswers::mostTraded(*decoded);
    QStringList bases;
    for (const auto &c : ranked)
        bases.append(c.base);
    // Stablecoins are compared exactly: a lower-case "usdc" is not one.
    EXPECT_EQ(bases, (QStringList{"ETH", "BTC", "DOGE", "usdc"}));
    // Of equal values the ticker earlier in the answer stays.
    EXPECT_EQ(ranked[0].ticker.instrument, QStringLiteral("ETH_USD"));

    const MarketQuote btc = CryptoAnswers::quoteFor(ranked[1], {1, 2});
    EXPECT_EQ(btc.symbol, QStringLiteral("BTC"));
    EXPECT_EQ(btc.name, QStringLiteral("BTC/USDT"));
    EXPECT_DOUBLE_EQ(btc.changePercent.value_or(0), 1.23);
    EXPECT_EQ(btc.price, 64010);
    EXPECT_EQ(btc.currency, QStringLiteral("USD"));
    // An absent "c" or "a" is not known, not zero: the lists show it as such.
    const MarketQuote eth = CryptoAnswers::quoteFor(ranked[0], {});
    EXPECT_EQ(eth.changePercent, std::nullopt);
    EXPECT_EQ(eth.price, 3400);
    const QVariantMap shown = eth.item(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(shown.value(QStringLiteral("changeText")).toString(), QStringLiteral("—"));
    EXPECT_EQ(shown.value(QStringLiteral("priceText")).toString(), QStringLiteral("3,400"));
    MarketQuote unpriced = eth;
    unpriced.price.reset();
    EXPECT_EQ(unpriced.priceText(), QStringLiteral("—"));
    EXPECT_EQ(unpriced.item().value(QStringLiteral("priceLine")).toString(), QStringLiteral("— USD"));

    // Only the first five.
    QByteArray many;
    for (int i = 1; i <= 7; ++i)
        many += QByteArray(i > 1 ? "," : "") + R"({"i":"C)" + QByteArray::number(i) + R"(_USD","vv":")"
                + QByteArray::number(i) + R"("})";
    EXPECT_EQ(CryptoAnswers::mostTraded(*CryptoAnswers::decodeTickers(tickers(many))).size(), 5);
}

TEST(CryptoAnswers, EnvelopesAndCandlesReadStrictly)
{
    for (const char *bad : {R"({"result":{"data":[{"a":"1"}]}})", R"({"result":{"data":[{"i":5}]}})",
                            R"({"result":{"data":[{"i":"A_USD","vv":7}]}})", R"({"result":{}})",
                            R"({"code":10004,"message":"BAD_REQUEST"})", R"({"result":{"data":null}})", "[]"})
        EXPECT_FALSE(CryptoAnswers::decodeTickers(bad)) << bad;

    const auto candles = CryptoAnswers::decodeCandles(
        R"({"result":{"interval":"1h","data":[{"o":"1","c":"10.5"},{"c":"x"},{"c":"-0"},{"c":"11"}]}})");
    ASSERT_TRUE(candles);
    EXPECT_EQ(CryptoAnswers::closes(*candles), (QList<double>{10.5, -0.0, 11}));
    EXPECT_FALSE(CryptoAnswers::decodeCandles(R"({"result":{"data":[{"c":10.5}]}})"));
    EXPECT_FALSE(CryptoAnswers::decodeCandles(R"({"result":{"data":[{}]}})"));
}

TEST(CryptoAnswers, MarketCapSkipsStablecoinsInAnyCase)
{
    QByteArray coins = "[";
    const char *symbols[] = {"btc", "usdt", "eth", "UsDc", "bnb", "sol", "dai", "xrp", "doge", "ada", "trx", "ton"};
    for (int i = 0; i < 12; ++i) {
        coins += QByteArray(i ? "," : "") + R"({"symbol":")" + symbols[i] + R"(","name":"Coin )"
                 + QByteArray::number(i) + R"(","current_price":)" + QByteArray::number(100 - i) + "}";
    }
    coins += "]";
    const auto decoded = CryptoAnswers::decodeCoins(coins);
    ASSERT_TRUE(decoded);
    const QList<MarketQuote> top = CryptoAnswers::marketCapTop(*decoded);
    QStringList got;
    for (const MarketQuote &q : top)
        got.append(q.symbol);
    EXPECT_EQ(got, (QStringList{"BTC", "ETH", "BNB", "SOL", "XRP"}));

    // A 168-point series gives its last 24; a short one all of it; none, an empty history.
    QByteArray week = "[";
    for (int i = 0; i < 168; ++i)
        week += QByteArray(i ? "," : "") + QByteArray::number(i);
    week += "]";
    const auto series = CryptoAnswers::decodeCoins(
        R"([{"symbol":"btc","name":"Bitcoin","current_price":1,"price_change_percentage_24h":-2.5,
             "sparkline_in_7d":{"price":)" + week + R"(}},
            {"symbol":"eth","name":"Ethereum","sparkline_in_7d":{"price":[1,2,3,4,5,6,7,8,9,10]}},
            {"symbol":"sol","name":"Solana","current_price":null,"sparkline_in_7d":null}])");
    ASSERT_TRUE(series);
    const QList<MarketQuote> quotes = CryptoAnswers::marketCapTop(*series);
    ASSERT_EQ(quotes.size(), 3);
    EXPECT_EQ(quotes[0].history.size(), 24);
    EXPECT_EQ(quotes[0].history.first(), 144);
    EXPECT_EQ(quotes[0].changePercent, -2.5);
    EXPECT_EQ(quotes[1].history.size(), 10);
    EXPECT_EQ(quotes[1].price, std::nullopt);
    EXPECT_EQ(quotes[1].changePercent, std::nullopt);
    EXPECT_EQ(quotes[2].price, std::nullopt); // null
    EXPECT_TRUE(quotes[2].history.isEmpty());

    for (const char *bad : {R"([{"symbol":"btc"}])", R"([{"symbol":"btc","name":"B","current_price":"1"}])",
                            R"([{"symbol":"btc","name":"B","sparkline_in_7d":{}}])",
                            R"([{"symbol":"btc","name":"B","sparkline_in_7d":{"price":["1"]}}])",
                            R"({"status":{"error_code":429}})"})
        EXPECT_FALSE(CryptoAnswers::decodeCoins(bad)) << bad;
}

TEST(MarketRules, PriceAndChangeTexts)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Case
    {
        double price;
        const char *us;
        const char *de;
    };
    const Case prices[] = {
        {0.5, "0.5000", "0,5000"},        {187.5, "187.50", "187,50"},         {999.994, "999.99", "999,99"},
        {1000, "1,000", "1.000"},         {25000, "25,000", "25.000"},        {0.00012, "0.0001", "0,0001"},
    };
    for (const Case &c : prices) {
        MarketQuote quote;
        quote.price = c.price;
        EXPECT_EQ(quote.priceText(us), QString::fromUtf8(c.us)) << c.price;
        EXPECT_EQ(quote.priceText(de), QString::fromUtf8(c.de)) << c.price;
    }

    struct Change
    {
        double percent;
        const char *text;
        bool gain;
    };
    const Change changes[] = {
        {0, "+0.0%", true}, {-0.04, "-0.0%", false}, {1.26, "+1.3%", true}, {-1.26, "-1.3%", false},
        {NAN, "—", false},  {INFINITY, "—", true},
    };
    for (const Change &c : changes) {
        EXPECT_EQ(MarketRules::changeText(c.percent, us), QString::fromUtf8(c.text)) << c.percent;
        EXPECT_EQ(MarketRules::changeColor(c.percent), c.gain ? MarketRules::green() : MarketRules::red())
            << c.percent;
    }
    EXPECT_EQ(MarketRules::changeText(std::nullopt, us), QStringLiteral("—"));
    // The change is written the way of the chosen language, which is the default locale.
    const struct
    {
        QLocale locale;
        double percent;
        const char *text;
    } localized[] = {
        {de, 1.26, "+1,3\u00A0%"},
        {de, -0.04, "-0,0\u00A0%"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), 1.26, "+%1,3"},
    };
    for (const auto &c : localized) {
        EXPECT_EQ(MarketRules::changeText(c.percent, c.locale), QString::fromUtf8(c.text)) << c.text;
        QLocale::setDefault(c.locale);
        MarketQuote quote;
        quote.changePercent = c.percent;
        EXPECT_EQ(quote.item().value(QStringLiteral("changeText")).toString(), QString::fromUtf8(c.text));
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(MarketRules::tileSymbol(QStringLiteral("^GSPC")), QStringLiteral("GSPC"));
}

TEST(StocksTiles, ChunksOfFour)
{
    struct Case
    {
        qsizetype quotes;
        std::optional<int> page;
        QList<int> shown;
    };
    const Case cases[] = {
        {0, std::nullopt, {0}}, {3, std::nullopt, {0}}, {4, std::nullopt, {0}},
        {5, std::nullopt, {0, 1}}, {9, std::nullopt, {0, 1, 2}}, {9, 2, {2}}, {5, 3, {3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StocksWidgetModel::shownChunks(c.quotes, c.page), c.shown) << c.quotes;

    using Range = std::pair<qsizetype, qsizetype>;
    EXPECT_EQ(StocksWidgetModel::chunkRange(0, 0), Range(0, 0));
    EXPECT_EQ(StocksWidgetModel::chunkRange(0, 5), Range(0, 4));
    EXPECT_EQ(StocksWidgetModel::chunkRange(1, 5), Range(4, 5));
    EXPECT_EQ(StocksWidgetModel::chunkRange(2, 5), Range(5, 5)); // a page past the quotes: empty
    EXPECT_EQ(StocksWidgetModel::chunkRange(2, 9), Range(8, 9));
}

} // namespace
