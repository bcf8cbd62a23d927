#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Settings/WidgetEditing.h"
#include "StoredOrder.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "harness/TempConfig.h"

using K = WidgetKind;

namespace {

QStringList names(const QList<K> &kinds)
{
    QStringList list;
    for (K k : kinds)
        list.append(rawValue(k));
    return list;
}

// A settings store on an empty folder, with a given order and bar.
class BarOrder : public ::testing::Test
{
protected:
    TempConfig config;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(UserDefaults::standard());

    void arrange(const QList<K> &order, const QList<K> &enabled)
    {
        prefs->setWidgetOrder(order);
        prefs->setEnabledWidgets(enabled);
    }
    static QStringList storedOrder() { return storedWidgetOrder(); }
};

} // namespace

TEST_F(BarOrder, MoveTakesTheTargetsIndex)
{
    struct Case
    {
        K kind;
        K target;
        QList<K> expected;  // empty: nothing happens
    };
    const QList<K> abcd = {K::clock, K::weather, K::calendar, K::stocks};
    const QList<Case> cases = {
        {K::clock, K::calendar, {K::weather, K::calendar, K::clock, K::stocks}},  // forwards: after it
        {K::stocks, K::weather, {K::clock, K::stocks, K::weather, K::calendar}},  // backwards: before it
        {K::weather, K::weather, {}},
        {K::crypto, K::weather, {}},  // kind missing from the order
        {K::weather, K::crypto, {}},  // target missing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(rawValue(c.kind).toStdString() + " onto " + rawValue(c.target).toStdString());
        arrange(abcd, abcd);
        UserDefaults::flushAll();
        QSignalSpy changed(prefs.get(), &Preferences::widgetOrderChanged);
        QSignalSpy written(&UserDefaults::standard(), &UserDefaults::valueChanged);
        prefs->moveWidget(c.kind, c.target);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(prefs->widgetOrder(), abcd);
            EXPECT_EQ(changed.count(), 0);
            EXPECT_EQ(written.count(), 0);
        } else {
            EXPECT_EQ(prefs->widgetOrder(), c.expected);
            EXPECT_EQ(changed.count(), 1);
            EXPECT_EQ(storedOrder(), names(c.expected));
        }
    }
}

TEST_F(BarOrder, ToggleTakesOffInPlaceAndPutsBackAtTheEnd)
{
    arrange({K::clock, K::weather, K::calendar, K::crypto}, {K::clock, K::weather, K::calendar});

    prefs->toggleWidget(K::clock);
    EXPECT_EQ(prefs->widgetOrder(), (QList<K>{K::clock, K::weather, K::calendar, K::crypto}));
    EXPECT_EQ(prefs->activeWidgets(), (QList<K>{K::weather, K::calendar}));

    // Put back: at the end of the bar, not at its old place; so is a kind never on it.
    prefs->toggleWidget(K::clock);
    EXPECT_EQ(prefs->widgetOrder(), (QList<K>{K::weather, K::calendar, K::crypto, K::clock}));
    prefs->toggleWidget(K::stopwatch);
    EXPECT_EQ(prefs->activeWidgets(), (QList<K>{K::weather, K::calendar, K::clock, K::stopwatch}));
    EXPECT_EQ(storedOrder().last(), QStringLiteral("stopwatch"));
}

TEST_F(BarOrder, ToggleKeepsTheExtraStockPagesInStep)
{
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("AAPL, MSFT, NVDA, TSLA, AMZN"));  // two pages
    arrange({K::clock, K::stocks, K::stocksPage2}, {K::clock});

    prefs->toggleWidget(K::stocks);
    EXPECT_TRUE(prefs->enabledWidgets().contains(K::stocksPage2));
    // The page is still needed, so taking it off does not last.
    prefs->toggleWidget(K::stocksPage2);
    EXPECT_TRUE(prefs->enabledWidgets().contains(K::stocksPage2));
    prefs->toggleWidget(K::stocks);
    EXPECT_FALSE(prefs->enabledWidgets().contains(K::stocksPage2));
}

// A drag over the real store: each move is stored when it happens, and kinds off the bar keep
// their places between the tiles.
TEST_F(BarOrder, DragStoresEachMove)
{
    arrange({K::clock, K::crypto, K::weather, K::calendar}, {K::clock, K::weather, K::calendar});
    WidgetEditing editing(WidgetEditing::storeFor(*prefs));
    auto layOut = [&] {
        const QList<K> active = prefs->activeWidgets();
        for (int i = 0; i < active.size(); ++i)
            editing.setTileFrame(active[i], QRectF(i * 108, 0, 100, 64));
    };
    layOut();

    editing.dragChanged(K::clock, {170, 30}, {50, 30});  // past the middle of weather
    EXPECT_EQ(storedOrder(), names({K::crypto, K::weather, K::clock, K::calendar}));
    layOut();
    editing.dragChanged(K::clock, {280, 30}, {50, 30});  // and of calendar
    editing.dragEnded();
    EXPECT_EQ(prefs->activeWidgets(), (QList<K>{K::weather, K::calendar, K::clock}));
    EXPECT_EQ(storedOrder(), names({K::crypto, K::weather, K::calendar, K::clock}));
}
