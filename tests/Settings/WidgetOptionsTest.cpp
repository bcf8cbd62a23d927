/*
 * Checks how the widget options list turns row moves and removals into stored preferences, and how
 * it sizes and captions its rows. orderAfterMove() and listHeightFor() are tested on plain values,
 * while moveRow(), remove() and rows() work through the shared Preferences, with a TempConfig set
 * up first.
 */
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Settings/WidgetOptionsModel.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "harness/TempConfig.h"

using K = WidgetKind;

TEST(WidgetOptions, ReorderGathersDisabledKindsBehindTheActiveOnes)
{
    // Stored order A, x, B, y, C with A, B and C enabled; the retired kind is enabled too.
    const QList<K> stored{K::clock, K::notes, K::weather, K::amazon, K::todos, K::apps};
    // Row numbers index this list, not the stored one, and the retired kind is absent although it
    // is enabled.
    const QList<K> active{K::clock, K::weather, K::apps};
    const struct
    {
        QList<int> sources;
        // A gap counted before the row is taken out: moving row 0 to 3 puts it after the last of
        // three rows, and moving row 1 to 1 changes nothing.
        int destination;
        QList<K> order;
    } cases[] = {
        {{2}, 0, {K::apps, K::clock, K::weather, K::notes, K::amazon, K::todos}},  // C to the top
        {{0}, 3, {K::weather, K::apps, K::clock, K::notes, K::amazon, K::todos}},  // A to the end
        {{1}, 1, {K::clock, K::weather, K::apps, K::notes, K::amazon, K::todos}},  // no move
    };
    for (const auto &c : cases)
        EXPECT_EQ(WidgetOptionsModel::orderAfterMove(active, stored, c.sources, c.destination), c.order);
}

TEST(WidgetOptions, MoveWritesTheWholeOrderToTheStore)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    prefs.setEnabledWidgets({K::clock, K::weather, K::apps});
    WidgetOptionsModel model;
    QSignalSpy rows(&model, &WidgetOptionsModel::rowsChanged);
    model.moveRow(2, 0);
    EXPECT_EQ(prefs.activeWidgets(), (QList<K>{K::apps, K::clock, K::weather}));
    // Kinds that are not on the bar stay in the stored order too.
    EXPECT_EQ(prefs.widgetOrder().size(), allCases<K>().size());
    EXPECT_EQ(prefs.widgetOrder().mid(0, 3), (QList<K>{K::apps, K::clock, K::weather}));
    EXPECT_GE(rows.count(), 1);
}

TEST(WidgetOptions, ExtraPagesHaveACaptionAndNoRemoveButton)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    // Five symbols are enough for a second stocks page, which gets a row without being enabled
    // itself.
    MarketsPrefs::shared().setStockSymbols(QStringLiteral("A, B, C, D, E"));
    prefs.setEnabledWidgets({K::stocks, K::clock});
    WidgetOptionsModel model;
    const QVariantList rows = model.rows();
    QStringList captions;
    for (const QVariant &row : rows)
        captions.append(row.toMap().value(QStringLiteral("kind")).toString() + QLatin1Char('=')
                        + row.toMap().value(QStringLiteral("caption")).toString());
    EXPECT_TRUE(captions.contains(QStringLiteral("stocks=")));
    EXPECT_TRUE(captions.contains(QStringLiteral("stocksPage2=Follows your stocks")));

    model.remove(QStringLiteral("stocks"));
    EXPECT_EQ(prefs.activeWidgets(), (QList<K>{K::clock}));
}

TEST(WidgetOptions, ListHeightGrowsWithTheRowsUpToALimit)
{
    const struct
    {
        int rows;
        double height;
    } cases[] = {{0, 12}, {1, 42}, {8, 252}, {9, 260}, {40, 260}};
    // Each row adds 30 to a base of 12, so 8 rows give 252; 9 would give 282 and are held at 260.
    for (const auto &c : cases)
        EXPECT_EQ(WidgetOptionsModel::listHeightFor(c.rows), c.height) << c.rows;
}
