#include <QQuickWindow>
#include <QUrlQuery>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Widgets/Markets/CryptoService.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Markets/StocksService.h"
#include "harness/ItemTexts.h"
#include "harness/WebServiceFixture.h"

namespace {

// The stocks and crypto tiles as the bar builds them, fed by the services from the loopback
// server.
class MarketViewsTest : public WebServiceTest
{
protected:
    std::unique_ptr<StocksService> stocks;
    std::unique_ptr<CryptoService> crypto;
    QuickFixture quick;
    // The views read the shared store.
    Preferences &settings = Preferences::shared();

    MarketViewsTest()
    {
        respond = [](const Request &r) {
            const QString path = r.target.path();
            const QString symbol = QUrlQuery(r.target).queryItemValue(QStringLiteral("symbol"), QUrl::FullyDecoded);
            if (path == QLatin1String("/api/v1/quote"))
                return Answer{200, R"({"c":)" + QByteArray::number(100 + symbol.at(0).unicode()) + R"(,"dp":-0.5})"};
            if (path == QLatin1String("/api/v1/stock/profile2"))
                return Answer{200, R"({"name":"<b>)" + symbol.toUtf8() + R"( Corp</b>","currency":"USD"})"};
            if (path == QLatin1String("/exchange/v1/public/get-tickers"))
                return Answer{200, R"({"result":{"data":[{"i":"BTC_USD","a":"64250","c":"0.018","vv":"9"}]}})"};
            if (path == QLatin1String("/exchange/v1/public/get-candlestick"))
                return Answer{200, R"({"result":{"data":[{"c":"1"},{"c":"2"}]}})"};
            return Answer{404, "{}"};
        };
        settings.setEnabledWidgets({WidgetKind::stocks, WidgetKind::stocksCompact, WidgetKind::crypto});
        MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL, MSFT, NVDA, ^GSPC, TSLA"));
        MarketsPrefs::shared().setCryptoRanking(CryptoRanking::mostTraded);
        setKey(StocksService::account, QStringLiteral("k"));

        StocksService::Options s;
        s.prefs = &settings;
        s.keychain = &keychain;
        s.http = &http;
        s.samples = false;
        stocks = std::make_unique<StocksService>(s);
        StocksService::setShared(stocks.get());
        CryptoService::Options c;
        c.prefs = &settings;
        c.keychain = &keychain;
        c.http = &http;
        c.samples = false;
        crypto = std::make_unique<CryptoService>(c);
        CryptoService::setShared(crypto.get());
    }
    ~MarketViewsTest() override
    {
        PopoverHost::shared().closeAll();
        quick.root.reset();
        StocksService::setShared(nullptr);
        CryptoService::setShared(nullptr);
    }

    static QQuickItem *byType(QQuickItem *item, const char *type)
    {
        if (!item)
            return nullptr;
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = byType(child, type))
                return found;
        }
        return nullptr;
    }

    static void click(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
    }
};

TEST_F(MarketViewsTest, TilesListAndPanelShowTheServedData)
{
    QQuickItem *root = quick.load(R"(Row {
        spacing: 10
        WidgetView { objectName: "page1"; kind: "stocks" }
        WidgetView { objectName: "page2"; kind: "stocksPage2" }
        WidgetView { objectName: "compact"; kind: "stocksCompact" }
        WidgetView { objectName: "crypto"; kind: "crypto" }
    })");
    ASSERT_TRUE(root);
    // The tiles asked for a refresh when they came on screen.
    ASSERT_TRUE(quick.waitFor([&] { return stocks->quotes().size() == 5 && crypto->quotes().size() == 1; }, 5000));
    quick.settle();

    const QStringList first = itemTexts(quick.find("page1"));
    EXPECT_TRUE(first.contains(QStringLiteral("GSPC"))) << first.join(',').toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("TSLA")));
    EXPECT_TRUE(first.contains(QStringLiteral("-0.5%")));
    const QStringList second = itemTexts(quick.find("page2"));
    EXPECT_TRUE(second.contains(QStringLiteral("TSLA"))) << second.join(',').toStdString();
    EXPECT_EQ(second.count(QStringLiteral("-0.5%")), 1);
    // The compact widget: two tables side by side, four rows and one.
    const QStringList compact = itemTexts(quick.find("compact"));
    EXPECT_EQ(compact.count(QStringLiteral("-0.5%")), 5);
    EXPECT_TRUE(itemTexts(quick.find("crypto")).contains(QStringLiteral("BTC"))) << itemTexts(quick.find("crypto")).join(QLatin1Char(',')).toStdString();

    // A click on a stocks tile opens its panel with a row per watched symbol.
    QQuickItem *tile = byType(quick.find("page1"), "MarketTile");
    ASSERT_TRUE(tile);
    click(tile);
    QQuickItem *anchor = tile->parentItem();
    ASSERT_TRUE(quick.waitFor([&] { return PopoverHost::shared().isOpen(anchor); }));
    QQuickWindow *panel = PopoverHost::shared().windowFor(anchor);
    ASSERT_TRUE(panel);
    quick.settle();
    QStringList texts = itemTexts(panel->contentItem());
    // Server texts stay plain text.
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>AAPL Corp</b>"))) << texts.join(',').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("^GSPC")));
    QQuickItem *textWithMarkup = nullptr;
    std::function<void(QQuickItem *)> findMarkup = [&](QQuickItem *item) {
        if (item->inherits("QQuickText") && item->property("text").toString().startsWith(QLatin1String("<b>")))
            textWithMarkup = item;
        for (QQuickItem *child : item->childItems())
            findMarkup(child);
    };
    findMarkup(panel->contentItem());
    ASSERT_TRUE(textWithMarkup);
    EXPECT_EQ(textWithMarkup->property("textFormat").toInt(), 0 /* Text.PlainText */);

    // Clicking the same tile closes it; the crypto tile opens its list.
    click(tile);
    ASSERT_TRUE(quick.waitFor([&] { return !PopoverHost::shared().isOpen(anchor); }));
    QQuickItem *cryptoView = quick.find("crypto");
    QQuickItem *cryptoItem = cryptoView->property("item").value<QQuickItem *>();
    click(cryptoItem);
    ASSERT_TRUE(quick.waitFor([&] { return PopoverHost::shared().isOpen(cryptoItem); }));
    quick.settle();
    texts = itemTexts(PopoverHost::shared().windowFor(cryptoItem)->contentItem());
    EXPECT_TRUE(texts.contains(QStringLiteral("Crypto Top 5 · Most traded on Crypto.com"))) << texts.join(',').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Market data: Crypto.com Exchange · USD")));
    EXPECT_TRUE(texts.contains(QStringLiteral("BTC/USD")));
    // The ranking's texts follow at once.
    MarketsPrefs::shared().setCryptoRanking(CryptoRanking::marketCap);
    quick.settle();
    texts = itemTexts(PopoverHost::shared().windowFor(cryptoItem)->contentItem());
    EXPECT_TRUE(texts.contains(QStringLiteral("Powered by CoinGecko · USD")));
}

} // namespace
