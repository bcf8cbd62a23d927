#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Settings/WidgetOptionsModel.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"
#include "Widgets/Markets/MarketsPrefs.h"
#include "fakes/FakeFocusHook.h"
#include "harness/TempConfig.h"

using K = WidgetKind;

TEST(WidgetOptions, ReorderGathersDisabledKindsBehindTheActiveOnes)
{
    // Stored order A, x, B, y, C with A, B and C enabled; the retired kind is enabled too.
    const QList<K> stored{K::clock, K::notes, K::weather, K::amazon, K::todos, K::apps};
    const QList<K> active{K::clock, K::weather, K::apps};
    const struct
    {
        QList<int> sources;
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
    EXPECT_EQ(prefs.widgetOrder().size(), allCases<K>().size());
    EXPECT_EQ(prefs.widgetOrder().mid(0, 3), (QList<K>{K::apps, K::clock, K::weather}));
    EXPECT_GE(rows.count(), 1);
}

TEST(WidgetOptions, ExtraPagesHaveACaptionAndNoRemoveButton)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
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
    for (const auto &c : cases)
        EXPECT_EQ(WidgetOptionsModel::listHeightFor(c.rows), c.height) << c.rows;
}

TEST(WidgetOptions, ShortcutCheckNamesTheMissingShortcuts)
{
    const QString on = QStringLiteral("Tamsel Focus On");
    const QString off = QStringLiteral("Tamsel Focus Off");
    const struct
    {
        QStringList available;
        QString status;
    } cases[] = {
        {{on, off}, QStringLiteral("✓ Both hooks found")},
        {{QStringLiteral("Other"), on}, QStringLiteral("Missing: Tamsel Focus Off")},
        {{QStringLiteral("tamsel focus on"), off + QLatin1Char(' ')}, QStringLiteral("Missing: Tamsel Focus On, Tamsel Focus Off")},
        {{}, QStringLiteral("Missing: Tamsel Focus On, Tamsel Focus Off")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WidgetOptionsModel::shortcutStatusFor(c.available, on, off), c.status);
}

// The check asks the focus hooks which names would run.
TEST(WidgetOptions, CheckAsksTheFocusHooks)
{
    TempConfig config;
    FakeFocusHook hook;
    FocusHook::setShared(&hook);
    const auto restore = qScopeGuard([] { FocusHook::setShared(nullptr); });
    FocusTimerPrefs::shared().setFocusOnShortcut(QStringLiteral("Tamsel Focus On"));
    FocusTimerPrefs::shared().setFocusOffShortcut(QStringLiteral("Deep Work Off"));
    hook.available = {QStringLiteral("Tamsel Focus On"), QStringLiteral("Tamsel Focus Off")};
    WidgetOptionsModel model;
    model.checkShortcuts();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.shortcutStatus().isEmpty(); }, 5000));
    EXPECT_EQ(model.shortcutStatus(), QStringLiteral("Missing: Deep Work Off"));
    FocusTimerPrefs::shared().setFocusOffShortcut(QStringLiteral("Tamsel Focus Off"));
}
