/*
 * Tests the values the General and Appearance pages compute before they store them, and the list
 * reordering behind drag and drop. Most cases are tables fed to static functions, covering limits,
 * rounding and input that is not a number. One test works on the shared preferences and records
 * their change signals, because there the order of the writes matters and not just the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Preferences.h"
#include "Settings/AppearanceSettingsModel.h"
#include "Settings/GeneralSettingsModel.h"
#include "Support/ReorderList.h"
#include "harness/TempConfig.h"

TEST(GeneralPage, AutomaticWidthOffKeepsRoughlyTheBarsWidth)
{
    const struct
    {
        // The cases fit taking 44 off the width, rounding and then applying a floor of 180: 500.5
        // gives 456.5 and so 457, while 224 lands exactly on 180. A width that is not a number
        // also ends at the floor.
        double unscaled, stored;
    } cases[] = {
        {200, 180},   // below the floor
        {224, 180},
        {500.5, 457}, // 456.5, halves away from zero
        {500.4, 456},
        {0, 180},     // not measured yet
        {std::numeric_limits<double>::quiet_NaN(), 180},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GeneralSettingsModel::widthWhenAutomaticEnds(c.unscaled), c.stored) << c.unscaled;
}

TEST(GeneralPage, BarWidthSliderStoresWholePointsInRange)
{
    const struct
    {
        // Rounded to whole points and kept within 180 to 900, so 179.2 is raised and 1200 is cut.
        // Comparisons with NaN are false, so limits alone might let it through; it has to become
        // 180.
        double slider, stored;
    } cases[] = {{250.5, 251}, {250.49, 250}, {180, 180}, {179.2, 180}, {900.4, 900}, {1200, 900},
                 {std::numeric_limits<double>::quiet_NaN(), 180}};
    for (const auto &c : cases)
        EXPECT_EQ(GeneralSettingsModel::storedBarWidth(c.slider), c.stored) << c.slider;
}

// A desktop without a dock is offered no dock placement and no word of a dock; the bottom
// placement it keeps says where the bar sits.
TEST(GeneralPage, PlacementsSpeakOfADockOnlyWhereThereIsOne)
{
    for (const bool hasDock : {true, false}) {
        const QVariantList rows = GeneralSettingsModel::placementsFor(hasDock);
        // Placements that are not offered still have a row, marked by its offered flag, so the row
        // count does not depend on the dock.
        ASSERT_EQ(rows.size(), qsizetype(allCases<DockPlacement>().size()));
        QStringList offered, mentioningDock;
        for (const QVariant &row : rows) {
            const QVariantMap map = row.toMap();
            const QString value = rawValue(DockPlacement(map.value(QStringLiteral("value")).toInt()));
            if (map.value(QStringLiteral("offered")).toBool())
                offered.append(value);
            // Title and detail are searched together, ignoring case, so a mention in either one
            // counts.
            if ((map.value(QStringLiteral("title")).toString() + map.value(QStringLiteral("detail")).toString())
                    .contains(QStringLiteral("dock"), Qt::CaseInsensitive))
                mentioningDock.append(value);
        }
        const QStringList all = {"aboveDock", "bottomEdge", "top", "left", "right", "free", "freeform"};
        // Only bottomEdge goes away. The aboveDock placement stays on offer but has to be worded
        // without a dock.
        QStringList withoutDock = all;
        withoutDock.removeOne(QStringLiteral("bottomEdge"));
        EXPECT_EQ(offered, hasDock ? all : withoutDock) << hasDock;
        const QStringList dockPlacements = {"aboveDock", "bottomEdge"};
        EXPECT_EQ(mentioningDock, hasDock ? dockPlacements : QStringList()) << hasDock;
        if (!hasDock)
            EXPECT_EQ(rows.first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Bottom of screen"));
    }
}

TEST(AppearancePage, FreeformBoxFollowsTheScale)
{
    // Without a stored box a default is scaled: 768 × 204 at 1.2 corresponds to 640 × 170 at 1.0.
    // In the next case 150 × 0.75 is 112.5, which rounds up to 113.
    EXPECT_EQ(AppearanceSettingsModel::rescaledBox(std::nullopt, 1.0, 1.2), QSizeF(768, 204));
    EXPECT_EQ(AppearanceSettingsModel::rescaledBox(QSizeF(500, 150), 1.0, 0.75), QSizeF(375, 113));
}

// The store's own instance: the size rule writes the box only in the free-form placement, and
// the box before the scale.
TEST(AppearancePage, SizeRuleWritesTheBoxOnlyWhenFreeform)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    AppearanceSettingsModel model;

    // In a placement other than free-form, the new scale is stored and the box keeps its size.
    prefs.setPlacement(DockPlacement::top);
    prefs.setScale(1.0);
    prefs.setFreeformSize(QSizeF(500, 150));
    model.setScale(1.3);
    EXPECT_EQ(prefs.scale(), 1.3);
    EXPECT_EQ(prefs.freeformSize(), QSizeF(500, 150));

    prefs.setPlacement(DockPlacement::freeform);
    // Set before the signals are connected, so the recorded order holds only what the model's own
    // call causes.
    prefs.setScale(1.0);
    QList<QString> order;
    QObject listening; // the store outlives the test: its connections end with it
    QObject::connect(&prefs, &Preferences::freeformSizeChanged, &listening, [&] { order.append("box"); });
    QObject::connect(&prefs, &Preferences::scaleChanged, &listening, [&] { order.append("scale"); });
    model.setScale(0.75);
    EXPECT_EQ(prefs.freeformSize(), QSizeF(375, 113));
    EXPECT_EQ(prefs.scale(), 0.75);
    // A listener that reacts to the scale change must already find the matching box.
    EXPECT_EQ(order, (QList<QString>{"box", "scale"}));

    EXPECT_GE(model.maxScale(), 0.7);
}

TEST(Reorder, MovesTheDroppedItemsBeforeTheDestination)
{
    const QList<char> list{'A', 'B', 'C', 'D', 'E'};
    const struct
    {
        QList<int> sources;
        // Counts gaps in the list as it was before the move. Moving index 1 to gap 3 takes B out
        // and puts it before D, giving A C B D E. Gaps 1 and 2 both touch B itself and change
        // nothing, and a destination past the end means the end.
        int destination;
        QList<char> result;
    } cases[] = {
        {{0}, 5, {'B', 'C', 'D', 'E', 'A'}},      // to the end
        {{4}, 0, {'E', 'A', 'B', 'C', 'D'}},      // to the top
        {{1, 3}, 0, {'B', 'D', 'A', 'C', 'E'}},   // several keep their order
        {{3, 1}, 5, {'A', 'C', 'E', 'B', 'D'}},
        {{1}, 1, {'A', 'B', 'C', 'D', 'E'}},      // onto itself
        {{1}, 2, {'A', 'B', 'C', 'D', 'E'}},      // just after itself
        {{1}, 3, {'A', 'C', 'B', 'D', 'E'}},
        {{7, -1}, 0, {'A', 'B', 'C', 'D', 'E'}},  // positions outside the list
        {{2}, 99, {'A', 'B', 'D', 'E', 'C'}},
    };
    // Moved items keep their order in the list, not the order of the sources: {3, 1} still puts B
    // before D.
    for (const auto &c : cases)
        EXPECT_EQ(reorderedList(list, c.sources, c.destination), c.result) << c.destination;
}
