/*
 * Chooses a block width and splits the tiles into rows of at most that width. A fixed width is
 * taken as it is; otherwise several widths are packed on trial, and the one that fills the box
 * best or leaves the least room unused wins. Measuring and placing each compute the arrangement
 * afresh from the same sizes and settings, so their results agree without any stored state.
 */
#include "Bar/PackedRowsLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace {

qreal widest(const QList<QSizeF> &sizes)
{
    qreal m = 0;
    for (const QSizeF &s : sizes)
        m = std::max(m, s.width());
    return m;
}

// Sums the room left over in the rows: at width 300, rows using 280 and 250 waste 20 + 50 = 70.
qreal waste(const QList<PackedRowsLayout::Row> &rows, qreal width)
{
    qreal w = 0;
    for (const auto &row : rows)
        w += width - row.used;
    return w;
}

} // namespace

// Puts each tile, widest first, into the fullest row that still has room. With widths 100, 200,
// 90, 150, spacing 8 and rows of 300, tile 1 starts a row, tile 3 a second one, tile 0 joins tile
// 3 (258) and tile 2 joins tile 1 (298). Back in tile order, the rows are [0, 3] and [1, 2].
QList<PackedRowsLayout::Row> PackedRowsLayout::pack(const QList<QSizeF> &sizes, qreal rowWidth) const
{
    QList<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sizes[a].width() > sizes[b].width(); });

    QList<Row> rows;
    for (int index : order) {
        // A tile wider than the row is cut to the row's width, so it can still start a row of its
        // own.
        const qreal w = std::min(rowWidth, sizes[index].width());
        const qreal h = sizes[index].height();
        int best = -1;
        for (int r = 0; r < rows.size(); ++r) {
            if (rows[r].used + spacing + w > rowWidth)
                continue;
            // Strictly greater keeps the earliest row among equally full ones.
            if (best < 0 || rows[r].used > rows[best].used)
                best = r;
        }
        if (best < 0) {
            rows.append(Row{{Item{index, w}}, w, h});
            continue;
        }
        Row &row = rows[best];
        row.items.append(Item{index, w});
        row.used += spacing + w;
        row.height = std::max(row.height, h);
    }

    for (Row &row : rows)
        std::sort(row.items.begin(), row.items.end(),
                  [](const Item &a, const Item &b) { return a.index < b.index; });
    // A row is created with its first tile, so first() has something to return.
    std::sort(rows.begin(), rows.end(),
              [](const Row &a, const Row &b) { return a.items.first().index < b.items.first().index; });
    return rows;
}

// Tries the widest tile's width and the widths at which two tiles fit side by side exactly, up to
// the limit. Widths 100, 200 and 150 with spacing 8 give 200, 258, 308 and 358, wasting 150, 58,
// 158 and 258, so 258 is taken.
PackedRowsLayout::Arrangement PackedRowsLayout::arrangeAutomatic(const QList<QSizeF> &sizes) const
{
    const qreal m = widest(sizes);
    const qreal limit = std::max<qreal>(360, 1.6 * m);
    std::set<qreal> candidates{m};
    for (int i = 0; i < sizes.size(); ++i) {
        for (int j = i + 1; j < sizes.size(); ++j) {
            const qreal c = sizes[i].width() + spacing + sizes[j].width();
            if (c >= m && c <= limit)
                candidates.insert(c);
        }
    }

    // Ascending order, and only a strictly smaller waste replaces: ties go to the smaller width.
    Arrangement best;
    qreal bestWaste = 0;
    bool first = true;
    for (qreal c : candidates) {
        QList<Row> rows = pack(sizes, c);
        const qreal w = waste(rows, c);
        if (first || w < bestWaste) {
            best = Arrangement{c, std::move(rows)};
            bestWaste = w;
            first = false;
        }
    }
    return best;
}

// Looks for the width whose block can be magnified most before it meets the box's edges, starting
// at the widest tile and growing in steps of 16.
PackedRowsLayout::Arrangement PackedRowsLayout::arrangeToFit(const QList<QSizeF> &sizes, QSizeF box) const
{
    const qreal m = widest(sizes);
    const qreal total = std::accumulate(sizes.begin(), sizes.end(), qreal(0),
                                        [](qreal sum, const QSizeF &s) { return sum + s.width(); });
    const qsizetype n = sizes.size();
    // The width of a single row holding all the tiles, with half a unit added so that rounding
    // does not shut out a width that just reaches it.
    const qreal upper = (n < 2 ? 0 : qreal(n - 1) * spacing) + total + 0.5;

    bool kept = false;
    qreal keptWidth = m;
    qreal keptScale = 0;
    qreal keptWaste = 0;
    QList<Row> keptRows;
    // Step by index rather than accumulate, so the tried widths stay exact.
    for (int step = 0;; ++step) {
        const qreal w = m + 16.0 * step;
        if (w > upper)
            break;
        QList<Row> rows = pack(sizes, w);
        qreal height = 0;
        for (const Row &row : rows)
            height += row.height;
        if (rows.size() > 1)
            height += qreal(rows.size() - 1) * spacing;
        // A block 300 wide and 40 high in a box of 600 by 100 could grow 2.5 times by height but
        // only 2 times by width, so its scale is 2. The special case avoids dividing by a height
        // of zero.
        const qreal byHeight = height <= 1 ? box.height() : box.height() / height;
        const qreal s = std::min(byHeight, box.width() / w);
        const qreal wst = waste(rows, w);
        // Scales within 0.001 of each other count as equal, and the smaller waste then decides; a
        // full tie keeps the narrower width tried earlier.
        const bool better = !kept || s > keptScale + 0.001
                            || (std::abs(s - keptScale) <= 0.001 && wst < keptWaste);
        if (better) {
            kept = true;
            keptWidth = w;
            keptScale = s;
            keptWaste = wst;
            keptRows = std::move(rows);
        }
    }
    if (!kept)
        return Arrangement{m, {}};
    // Where the height set the scale, the block is widened to fill the box sideways: 300 wide at
    // scale 1.5 in a box 600 wide becomes 400. The rows stay as packed, and place() stretches
    // their tiles.
    const qreal width = keptScale > 0 ? std::max(keptWidth, box.width() / keptScale) : keptWidth;
    return Arrangement{width, keptRows};
}

PackedRowsLayout::Arrangement PackedRowsLayout::arrange(const QList<QSizeF> &sizes) const
{
    if (sizes.isEmpty())
        return {};
    if (fixedWidth)
        return Arrangement{*fixedWidth, pack(sizes, *fixedWidth)};
    if (fitBox && fitBox->width() > 0 && fitBox->height() > 0)
        return arrangeToFit(sizes, *fitBox);
    return arrangeAutomatic(sizes);
}

QSizeF PackedRowsLayout::sizeThatFits(const QList<QSizeF> &sizes) const
{
    const Arrangement a = arrange(sizes);
    if (a.rows.isEmpty())
        return QSizeF(a.width, 0);
    qreal height = 0;
    for (const Row &row : a.rows)
        height += row.height;
    height += spacing * qreal(a.rows.size() - 1);
    return QSizeF(a.width, height);
}

QList<QRectF> PackedRowsLayout::place(const QList<QSizeF> &sizes, const QRectF &bounds) const
{
    QList<QRectF> frames(sizes.size());
    const Arrangement a = arrange(sizes);
    qreal y = bounds.top();
    for (const Row &row : a.rows) {
        // Shares the spare width equally among the row's tiles. At width 300, tiles of 100 and 150
        // use 258, so each gains 21: 121 + 8 + 171 = 300.
        const qreal gap = (a.width - row.used) / qreal(row.items.size());
        qreal x = bounds.left();
        for (const Item &item : row.items) {
            frames[item.index] = QRectF(x, y, item.width + gap, row.height);
            x += item.width + gap + spacing;
        }
        y += row.height + spacing;
    }
    return frames;
}
