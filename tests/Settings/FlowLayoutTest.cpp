/*
 * Checks a layout that wraps items into rows, first as plain functions and then as a QML item. The
 * Flow functions take item sizes, a width and a spacing: arrange splits the items into rows,
 * sizeThatFits gives the total size and place gives the positions. The last test loads a
 * FlowLayout, which must skip hidden children and lay out again when its width changes.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "Settings/FlowLayout.h"
#include "Support/QmlSupport.h"

namespace {

// Gives nested braces a list type, which auto could not deduce from them.
QList<QSizeF> sizes(std::initializer_list<QSizeF> list)
{
    return QList<QSizeF>(list);
}

QList<QList<int>> rowIndices(const QList<Flow::Row> &rows)
{
    QList<QList<int>> out;
    for (const auto &row : rows)
        out.append(row.indices);
    return out;
}

} // namespace

TEST(FlowLayout, WrapsWhenTheNextItemDoesNotFit)
{
    // Two items need 60 + 6 + 60 = 126 and three need 192, so 126 still holds two in a row and 125
    // holds one.
    const auto three = sizes({{60, 20}, {60, 20}, {60, 20}});
    struct Case
    {
        double width;
        QList<QList<int>> rows;
    } cases[] = {
        {132, {{0, 1}, {2}}},
        {126, {{0, 1}, {2}}},  // equality still fits
        {125, {{0}, {1}, {2}}},
        {192, {{0, 1, 2}}},
        {Flow::openWidth, {{0, 1, 2}}},
        {0, {{0}, {1}, {2}}},  // an item wider than the width sits alone
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowIndices(Flow::arrange(three, c.width, 6)), c.rows) << c.width;

    const auto rows = Flow::arrange(three, 132, 6);
    // A row's width is that of its items and the gaps between them, not the 132 on offer.
    EXPECT_DOUBLE_EQ(rows[0].width, 126);
    EXPECT_DOUBLE_EQ(rows[1].width, 60);
}

TEST(FlowLayout, MeasuresRowsAndSpacing)
{
    // No items still give one row, of height 0. A finite width is returned as it was given, while
    // the open width shrinks to the content.
    EXPECT_EQ(Flow::arrange({}, 100, 6).size(), 1);
    EXPECT_EQ(Flow::sizeThatFits({}, 100, 6), QSizeF(100, 0));
    EXPECT_EQ(Flow::sizeThatFits({}, Flow::openWidth, 6), QSizeF(0, 0));

    const auto items = sizes({{60, 20}, {40, 28}, {50, 10}});
    // Open width: one row, as wide as its items and spacings.
    EXPECT_EQ(Flow::sizeThatFits(items, Flow::openWidth, 6), QSizeF(162, 28));
    // Width 0: every item on its own row.
    EXPECT_EQ(Flow::sizeThatFits(items, 0, 6), QSizeF(0, 20 + 28 + 10 + 2 * 6));
    // 60 + 6 + 40 = 106 fits into 110, and the third item wraps. The result reports the offered
    // 110, not the 106 in use.
    EXPECT_EQ(Flow::sizeThatFits(items, 110, 6), QSizeF(110, 28 + 6 + 10));
}

TEST(FlowLayout, PlacesItemsLeadingAndCentredInTheirRow)
{
    const auto items = sizes({{60, 20}, {40, 28}, {50, 10}});
    const QList<QPointF> points = Flow::place(items, 110, 6);
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0], QPointF(0, 4));  // 20 high in a 28-high row
    EXPECT_EQ(points[1], QPointF(66, 0));
    // The second row starts below the tallest item of the first: 28 + 6 = 34.
    EXPECT_EQ(points[2], QPointF(0, 34));
}

TEST(FlowLayout, QuickItemLaysOutVisibleChildrenAndFollowsItsWidth)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tamsel
        FlowLayout {
            width: 132
            spacing: 6
            Rectangle { implicitWidth: 60; implicitHeight: 20 }
            Rectangle { implicitWidth: 60; implicitHeight: 20 }
            Rectangle { implicitWidth: 999; implicitHeight: 99; visible: false }
            Rectangle { implicitWidth: 60; implicitHeight: 20 }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *flow = qobject_cast<QQuickItem *>(object.get());
    ASSERT_TRUE(flow);
    QQuickWindow window;
    // This sets only the visual parent; the unique_ptr still owns the item.
    flow->setParentItem(window.contentItem());
    window.resize(300, 200);
    window.show();
    // childItems() includes the hidden rectangle at index 2, so index 3 is the third visible one.
    const auto children = flow->childItems();
    EXPECT_TRUE(QTest::qWaitFor([&] { return children[3]->y() > 0; }));
    EXPECT_EQ(children[1]->position(), QPointF(66, 0));
    EXPECT_EQ(children[3]->position(), QPointF(0, 26));
    EXPECT_DOUBLE_EQ(flow->implicitHeight(), 46);
    // The implicit width is that of a single row, 3 * 60 + 2 * 6, whatever the actual width is.
    EXPECT_DOUBLE_EQ(flow->implicitWidth(), 192);

    // 200 is more than the 192 needed, so the third item moves up to x = 2 * (60 + 6) = 132.
    flow->setWidth(200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return children[3]->y() == 0; }));
    EXPECT_EQ(children[3]->position(), QPointF(132, 0));
    EXPECT_DOUBLE_EQ(flow->implicitHeight(), 20);
}
