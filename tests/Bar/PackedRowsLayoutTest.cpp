#include <gtest/gtest.h>

#include "Bar/PackedRowsLayout.h"

namespace {

using Items = QList<QList<int>>;

Items indices(const PackedRowsLayout::Arrangement &a)
{
    Items out;
    for (const auto &row : a.rows) {
        QList<int> r;
        for (const auto &item : row.items)
            r.append(item.index);
        out.append(r);
    }
    return out;
}

const QList<QSizeF> fourTiles{{200, 64}, {150, 64}, {100, 64}, {100, 64}};

} // namespace

TEST(PackedRowsLayout, AutomaticWidthPicksLeastWasteAndStretchesRows)
{
    PackedRowsLayout layout;
    const auto a = layout.arrange(fourTiles);
    EXPECT_EQ(a.width, 308);
    EXPECT_EQ(indices(a), (Items{{0, 2}, {1, 3}}));
    EXPECT_EQ(a.rows[0].used, 308);
    EXPECT_EQ(a.rows[1].used, 258);
    EXPECT_EQ(layout.sizeThatFits(fourTiles), QSizeF(308, 136));

    const auto frames = layout.place(fourTiles, QRectF(10, 20, 308, 136));
    EXPECT_EQ(frames[0], QRectF(10, 20, 200, 64));
    EXPECT_EQ(frames[2], QRectF(218, 20, 100, 64));
    // 50 spare points shared by the two tiles of the second row.
    EXPECT_EQ(frames[1], QRectF(10, 92, 175, 64));
    EXPECT_EQ(frames[3], QRectF(193, 92, 125, 64));
}

TEST(PackedRowsLayout, FitsABox)
{
    PackedRowsLayout layout;
    layout.fitBox = QSizeF(600, 154);
    auto a = layout.arrange(fourTiles);
    EXPECT_EQ(indices(a), (Items{{0, 2}, {1, 3}}));
    EXPECT_NEAR(a.width, 600.0 / (154.0 / 136.0), 1e-9);
    // Among the equally scaled two-row widths, 312 wastes least.
    EXPECT_EQ(a.rows[0].used, 308);

    layout.fitBox = QSizeF(300, 300);
    a = layout.arrange(fourTiles);
    EXPECT_EQ(a.width, 216);
    EXPECT_EQ(indices(a), (Items{{0}, {1}, {2, 3}}));
}

TEST(PackedRowsLayout, EdgeCases)
{
    PackedRowsLayout layout;
    // Nothing to lay out: empty in every mode.
    EXPECT_EQ(layout.sizeThatFits({}), QSizeF(0, 0));
    layout.fixedWidth = 300;
    EXPECT_EQ(layout.sizeThatFits({}), QSizeF(0, 0));
    layout.fixedWidth.reset();
    layout.fitBox = QSizeF(300, 300);
    EXPECT_EQ(layout.sizeThatFits({}), QSizeF(0, 0));

    // A box with a zero side falls back to the automatic width.
    layout.fitBox = QSizeF(0, 300);
    EXPECT_EQ(layout.arrange(fourTiles).width, 308);

    // A single tile keeps its own width; in a box the only try is its width.
    layout.fitBox.reset();
    EXPECT_EQ(layout.sizeThatFits({{120, 64}}), QSizeF(120, 64));
    layout.fitBox = QSizeF(100, 200);
    const auto single = layout.arrange({{120, 64}});
    EXPECT_EQ(indices(single), (Items{{0}}));
    EXPECT_EQ(single.width, 120);

    // A tile wider than the fixed width is narrowed and sits alone.
    layout.fitBox.reset();
    layout.fixedWidth = 180;
    const QList<QSizeF> sizes{{80, 64}, {250, 50}, {90, 64}};
    const auto fixed = layout.arrange(sizes);
    EXPECT_EQ(fixed.width, 180);
    EXPECT_EQ(indices(fixed), (Items{{0, 2}, {1}}));
    EXPECT_EQ(fixed.rows[1].items[0].width, 180);
    EXPECT_EQ(layout.place(sizes, QRectF(0, 0, 180, 0))[1], QRectF(0, 72, 180, 50));
}

TEST(PackedRowsLayout, EqualTilesKeepBarOrderAndFillEarliestRow)
{
    PackedRowsLayout layout;
    layout.fixedWidth = 100;
    // Two rows of 50 are opened, then the 40s go to the earliest equally full row first.
    const auto a = layout.arrange({{50, 10}, {50, 20}, {40, 30}, {40, 40}});
    EXPECT_EQ(indices(a), (Items{{0, 2}, {1, 3}}));
    EXPECT_EQ(a.rows[0].height, 30);
    EXPECT_EQ(a.rows[1].height, 40);
}
