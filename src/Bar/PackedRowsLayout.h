#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Packs tiles of different widths into rows: best-fit, widest first, then back into bar order,
// every row stretched to the full width. A pure function of the tiles' natural sizes.
struct PackedRowsLayout
{
    struct Item
    {
        int index = 0;     // position in the tile list
        qreal width = 0;   // width the tile was packed with
        bool operator==(const Item &) const = default;
    };
    struct Row
    {
        QList<Item> items;
        qreal used = 0;    // widths plus spacing between neighbours
        qreal height = 0;  // tallest natural height in the row
    };
    struct Arrangement
    {
        qreal width = 0;
        QList<Row> rows;
    };

    std::optional<qreal> fixedWidth;  // rows exactly this wide
    std::optional<QSizeF> fitBox;     // shape the block to fill this box
    qreal spacing = 8;

    Arrangement arrange(const QList<QSizeF> &sizes) const;
    QSizeF sizeThatFits(const QList<QSizeF> &sizes) const;
    // The frame of every tile, in tile order, inside bounds (only its top-left is used).
    QList<QRectF> place(const QList<QSizeF> &sizes, const QRectF &bounds) const;

    QList<Row> pack(const QList<QSizeF> &sizes, qreal rowWidth) const;
    Arrangement arrangeAutomatic(const QList<QSizeF> &sizes) const;
    Arrangement arrangeToFit(const QList<QSizeF> &sizes, QSizeF box) const;
};
