/*
 * Runs the stocks panel's model against a test web server: typed text goes through a pause into a
 * StocksService search, and the answer comes back as matches. The watch list lives in the shared
 * MarketsPrefs, which the fixture resets in its constructor and the tests read back after a
 * submit. The service works on the fixture's own preferences, keychain and HTTP client, and the
 * model holds on to that service. Tests wait for matches, then count the recorded requests to see
 * which lookups were really sent.
 */
#include <QSignalSpy>
#include <QUrlQuery>

#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Markets/StocksPanelModel.h"
#include "Widgets/Markets/StocksService.h"
#include "harness/WebServiceFixture.h"

namespace {

QStringList matchSymbols(const StocksPanelModel &panel)
{
    QStringList list;
    for (const QVariant &m : panel.matches())
        list.append(m.toMap().value(QStringLiteral("symbol")).toString());
    return list;
}

class StocksPanelTest : public WebServiceTest
{
protected:
    // The tests sleep for multiples of this, so a lookup that was wrongly left pending has time to
    // show itself: four pauses are 160 ms.
    static constexpr int pauseMs = 40;
    std::unique_ptr<StocksService> service;
    // Declared after the service so that it is destroyed first, since it was given a raw pointer
    // to it.
    std::unique_ptr<StocksPanelModel> panel;

    StocksPanelTest()
    {
        respond = [](const Request &r) {
            const QString q = QUrlQuery(r.target).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
            // Echoes the query in upper case and adds MSFT, which is on the watch list, so an
            // answer has one symbol to offer and one to filter out.
            return Answer{200, R"({"result":[{"symbol":")" + q.toUpper().toUtf8() + R"(","description":"First"},
                                             {"symbol":"MSFT","description":"Microsoft","type":"Common Stock"}]})"};
        };
        MarketsPrefs::shared().setStockSymbols(QStringLiteral("MSFT"));
        setKey(StocksService::account, QStringLiteral("k"));
        StocksService::Options setup;
        setup.prefs = &prefs;
        setup.keychain = &keychain;
        setup.http = &http;
        setup.samples = false;
        service = std::make_unique<StocksService>(setup);
        panel = std::make_unique<StocksPanelModel>(&MarketsPrefs::shared(), service.get(), pauseMs);
    }

    qsizetype searches() const { return requestsTo(QStringLiteral("/api/v1/search")).size(); }
};

TEST_F(StocksPanelTest, TypingLooksUpOnceAfterThePause)
{
    panel->setQuery(QStringLiteral("ap"));
    // Follows within the pause, so it replaces the first text: one request with "app", the
    // trailing space trimmed.
    panel->setQuery(QStringLiteral("app "));
    ASSERT_TRUE(waitFor([&] { return !panel->matches().isEmpty(); }));
    EXPECT_EQ(searches(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/api/v1/search"))[0].rawQuery, QByteArray("q=app"));
    // A watched symbol is not offered.
    EXPECT_EQ(matchSymbols(*panel), QStringList{"APP"});
}

TEST_F(StocksPanelTest, ClearingTheFieldEmptiesAtOnceAndDropsThePendingLookup)
{
    panel->setQuery(QStringLiteral("app"));
    ASSERT_TRUE(waitFor([&] { return !panel->matches().isEmpty(); }));
    panel->setQuery(QStringLiteral("appl"));
    // Blank text counts as an empty field. It must also cancel the lookup that "appl" has just
    // scheduled, so the search count stays at 1.
    panel->setQuery(QStringLiteral(" \t"));
    EXPECT_TRUE(panel->matches().isEmpty());
    QTest::qWait(pauseMs * 4);
    EXPECT_TRUE(panel->matches().isEmpty());
    EXPECT_EQ(searches(), 1);
}

TEST_F(StocksPanelTest, SubmitRules)
{
    struct Case
    {
        const char *typed;
        bool waitForMatches;
        QStringList watched;
    };
    const Case cases[] = {
        {"nvda", true, {"MSFT", "NVDA"}},       // the first match, whatever the field holds
        {"  tsla  ", false, {"MSFT", "TSLA"}},  // no matches yet: the text, trimmed and upper-cased
        {"   ", false, {"MSFT"}},               // blanks add nothing but clear the field
        {"", false, {"MSFT"}},                  // an empty field: nothing
    };
    // The cases share one panel, so each relies on the submit before it having cleared the field
    // and the matches.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        MarketsPrefs::shared().setStockSymbols(QStringLiteral("MSFT"));
        panel->setQuery(QString::fromLatin1(c.typed));
        if (c.waitForMatches) {
            ASSERT_TRUE(waitFor([&] { return !panel->matches().isEmpty(); }));
        }
        panel->submit();
        EXPECT_EQ(MarketsPrefs::shared().stockSymbolList(), c.watched);
        EXPECT_EQ(panel->query(), QString());
        EXPECT_TRUE(panel->matches().isEmpty());
        // For "tsla" the lookup was still pending at submit; after three pauses it must not have
        // filled the matches again.
        QTest::qWait(pauseMs * 3);
        EXPECT_TRUE(panel->matches().isEmpty());
    }
}

TEST_F(StocksPanelTest, RowsFollowTheWatchListAndTheQuotes)
{
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL, MSFT"));
    QVariantList rows = panel->rows();
    ASSERT_EQ(rows.size(), 2);
    // No pass has run yet, so the rows come from the watch list alone.
    EXPECT_FALSE(rows[0].toMap().contains(QStringLiteral("quote")));
    panel->remove(QStringLiteral("AAPL"));
    rows = panel->rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("MSFT"));
}

// A symbol without a quote says why: while the first pass runs it is loading; without a key the
// panel asks for one, as the tiles do, instead of loading for ever.
TEST_F(StocksPanelTest, ASymbolWithoutAQuoteSaysWhy)
{
    // Without a stocks widget enabled, refresh() would not get as far as the missing key.
    prefs.setEnabledWidgets({WidgetKind::stocks});
    setKey(StocksService::account, std::nullopt);
    // With no rows this gives an empty string, so it can be polled at any time.
    const auto note = [&] { return panel->rows().value(0).toMap().value(QStringLiteral("note")).toString(); };
    EXPECT_EQ(note(), QStringLiteral("Loading…"));
    QSignalSpy rowsChanged(panel.get(), &StocksPanelModel::rowsChanged);
    service->refresh();
    ASSERT_TRUE(waitFor([&] { return note() == QStringLiteral("Add your Finnhub key"); })) << note().toStdString();
    EXPECT_GE(rowsChanged.size(), 1);
}

} // namespace
