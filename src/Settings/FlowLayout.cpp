#include "Settings/FlowLayout.h"

#include <algorithm>

namespace Flow {

QList<Row> arrange(const QList<QSizeF> &sizes, double width, double spacing)
{
    QList<Row> rows(1);
    for (int i = 0; i < sizes.size(); ++i) {
        const double w = sizes[i].width();
        const double h = sizes[i].height();
        if (!rows.last().indices.isEmpty() && rows.last().width + spacing + w > width)
            rows.append(Row{});
        Row &row = rows.last();
        row.width += row.indices.isEmpty() ? w : spacing + w;
        row.height = std::max(row.height, h);
        row.indices.append(i);
    }
    return rows;
}

QSizeF sizeThatFits(const QList<QSizeF> &sizes, double proposedWidth, double spacing)
{
    const QList<Row> rows = arrange(sizes, proposedWidth, spacing);
    double height = 0;
    double widest = 0;
    for (const Row &row : rows) {
        height += row.height;
        widest = std::max(widest, row.width);
    }
    height += spacing * double(rows.size() - 1);
    const bool open = proposedWidth == openWidth;
    return {open ? widest : proposedWidth, height};
}

QList<QPointF> place(const QList<QSizeF> &sizes, double width, double spacing)
{
    QList<QPointF> points(sizes.size());
    double y = 0;
    for (const Row &row : arrange(sizes, width, spacing)) {
        double x = 0;
        for (int i : row.indices) {
            points[i] = QPointF(x, y + (row.height - sizes[i].height()) / 2);
            x += sizes[i].width() + spacing;
        }
        y += row.height + spacing;
    }
    return points;
}

} // namespace Flow

FlowLayout::FlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &FlowLayout::spacingChanged, this, &QQuickItem::polish);
}

void FlowLayout::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
}

void FlowLayout::watch(QQuickItem *child)
{
    for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
                        &QQuickItem::visibleChanged})
        connect(child, signal, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void FlowLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void FlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

QList<QQuickItem *> FlowLayout::laidOutChildren() const
{
    QList<QQuickItem *> items;
    for (QQuickItem *child : childItems()) {
        // A repeater only makes the items; it takes no place of its own.
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            items.append(child);
    }
    return items;
}

void FlowLayout::updatePolish()
{
    const QList<QQuickItem *> items = laidOutChildren();
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (QQuickItem *item : items)
        sizes.append(QSizeF(item->implicitWidth(), item->implicitHeight()));

    const QSizeF open = Flow::sizeThatFits(sizes, Flow::openWidth, m_spacing);
    setImplicitWidth(open.width());
    // Before the layout has a width of its own it shows everything on one row.
    const double w = width() > 0 ? width() : open.width();
    setImplicitHeight(Flow::sizeThatFits(sizes, w, m_spacing).height());

    const QList<QPointF> points = Flow::place(sizes, w, m_spacing);
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setPosition(points[i]);
        items[i]->setSize(sizes[i]);
    }
}
