/*
 * Feeds the implicit sizes of the visible children to the row layout and applies the frames it
 * returns. Changes to the children or to the layout settings all end in relayout(), which updates
 * the container's implicit size at once and leaves moving the children to the next polish pass.
 * Both steps select the children the same way, so they work from the same list of tiles.
 */
#include "Bar/PackedRows.h"

#include <cmath>

PackedRows::PackedRows(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &PackedRows::layoutFieldsChanged, this, &PackedRows::relayout);
}

void PackedRows::setFixedWidth(qreal width)
{
    // NaN never equals itself, so setting it again would count as a change without this test.
    // Going from NaN to -1 is no change either, as both mean unset.
    const bool bothUnset = !(m_fixedWidth > 0) && !(width > 0);
    if (bothUnset || m_fixedWidth == width)
        return;
    m_fixedWidth = width;
    // An infinite width is stored as given but leaves the layout on its automatic width.
    m_layout.fixedWidth = (std::isfinite(width) && width > 0) ? std::optional<qreal>(width) : std::nullopt;
    emit layoutFieldsChanged();
}

void PackedRows::setFitBox(QSizeF box)
{
    if (m_fitBox == box)
        return;
    m_fitBox = box;
    m_layout.fitBox = box.isEmpty() ? std::nullopt : std::optional<QSizeF>(box);
    emit layoutFieldsChanged();
}

void PackedRows::setSpacing(qreal spacing)
{
    if (m_layout.spacing == spacing)
        return;
    m_layout.spacing = spacing;
    emit layoutFieldsChanged();
}

void PackedRows::componentComplete()
{
    QQuickItem::componentComplete();
    for (QQuickItem *child : childItems())
        watch(child);
    relayout();
}

void PackedRows::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        watch(data.item);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        // The child may live on under another parent, and its changes must no longer reach this
        // container.
        disconnect(data.item, nullptr, this, nullptr);
        relayout();
    }
    QQuickItem::itemChange(change, data);
}

void PackedRows::watch(QQuickItem *child)
{
    // Connecting twice would only double the (coalesced) polish requests; keep it unique anyway.
    connect(child, &QQuickItem::implicitWidthChanged, this, &PackedRows::relayout, Qt::UniqueConnection);
    connect(child, &QQuickItem::implicitHeightChanged, this, &PackedRows::relayout, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &PackedRows::relayout, Qt::UniqueConnection);
}

// Repeated calls before a frame share one polish pass, while the implicit size is worked out anew
// on each call.
void PackedRows::relayout()
{
    polish();
    // The implicit size is needed by parents before the next polish pass.
    QList<QSizeF> sizes;
    for (QQuickItem *child : laidOutChildren())
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    const QSizeF size = m_layout.sizeThatFits(sizes);
    setImplicitSize(size.width(), size.height());
}

QList<QQuickItem *> PackedRows::laidOutChildren() const
{
    QList<QQuickItem *> items;
    for (QQuickItem *child : childItems()) {
        // Repeaters sit among the children but are not tiles.
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            items.append(child);
    }
    return items;
}

void PackedRows::updatePolish()
{
    const QList<QQuickItem *> items = laidOutChildren();
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (QQuickItem *child : items)
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    // Frames come back in the order of the sizes, so index i means the same child in both lists.
    // The frames' width comes from the layout, not from this item's width.
    const QList<QRectF> frames = m_layout.place(sizes, QRectF(0, 0, width(), height()));
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setPosition(frames[i].topLeft());
        items[i]->setSize(frames[i].size());
    }
}
