/*
 * Feeds one model a series of kind lists, each applied on top of the rows left by the one before,
 * and compares its rows after every step. Signal spies run through the whole series and show that
 * the changes arrived as moves, insertions and removals, never as a reset.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Bar/KindListModel.h"

// Reordering moves rows instead of resetting, so the bar's tiles keep their views.
TEST(KindListModel, ChangesBecomeMovesInsertsAndRemovals)
{
    KindListModel model;
    model.setKinds({"clock", "weather", "date", "timer"});
    // The spies are attached after the first fill, so signals from filling an empty model are not
    // counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

    const QStringList cases[] = {
        {"weather", "clock", "date", "timer"},
        {"timer", "weather", "clock", "date"},
        {"timer", "clock", "stocks", "date"},
        {"date", "date", "clock"},  // a repeated kind shows once
        {},
        {"vpn", "clock"},
    };
    for (const QStringList &kinds : cases) {
        model.setKinds(kinds);
        QStringList expected;
        for (const QString &k : kinds)
            if (!expected.contains(k))
                expected.append(k);
        QStringList rows;
        for (int i = 0; i < model.rowCount(); ++i)
            rows.append(model.data(model.index(i), KindListModel::KindRole).toString());
        EXPECT_EQ(rows, expected);
    }
    EXPECT_EQ(resets.size(), 0);
    EXPECT_GT(moves.size(), 0);
    EXPECT_GT(inserts.size(), 0);
    EXPECT_GT(removals.size(), 0);
}
