#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Bar/DateTimeFieldModel.h"

// A picked day keeps the shown clock time; nothing later than the maximum is offered or taken;
// only the user's picks are reported.
TEST(DateTimeField, PicksWithinTheMaximum)
{
    DateTimeFieldModel field;
    QSignalSpy picked(&field, &DateTimeFieldModel::picked);
    field.setMaximum(QDateTime(QDate(2026, 3, 10), QTime(15, 0)));
    field.setValue(QDateTime(QDate(2026, 5, 1), QTime(9, 30)));
    EXPECT_EQ(field.value(), QDateTime(QDate(2026, 3, 10), QTime(15, 0)));
    EXPECT_EQ(field.shownMonth(), 2); // March, as MonthGrid counts
    EXPECT_FALSE(field.canShowNextMonth());
    field.showNextMonth();
    EXPECT_EQ(field.shownMonth(), 2);
    EXPECT_TRUE(picked.isEmpty());

    EXPECT_FALSE(field.isSelectable(2026, 3, 11));
    field.pickDay(2026, 3, 11);
    EXPECT_TRUE(picked.isEmpty());
    field.pickDay(2026, 2, 20);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(field.value(), QDateTime(QDate(2026, 2, 20), QTime(15, 0)));
    EXPECT_EQ(field.shownMonth(), 1);
    EXPECT_TRUE(field.canShowNextMonth());

    field.pickTime(8, 5);
    EXPECT_EQ(field.value(), QDateTime(QDate(2026, 2, 20), QTime(8, 5)));
    field.setShowsTime(false);
    field.pickTime(10, 0);
    EXPECT_EQ(field.value().time(), QTime(8, 5));
    EXPECT_EQ(picked.size(), 2);
}
