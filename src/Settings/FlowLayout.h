#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <limits>

// Lines items up in rows, left to right, and wraps onto a further row when the width runs out.
// Rows are aligned to the leading edge, items are centred vertically in their row, and the
// space left at the end of a row stays empty.
namespace Flow {

struct Row
{
    QList<int> indices;  // positions of the row's items, in order
    double width = 0;    // item widths plus one spacing between each two
    double height = 0;   // the tallest item
};

inline constexpr double openWidth = std::numeric_limits<double>::infinity();

// Always at least one row; an item wider than `width` sits alone in its row.
QList<Row> arrange(const QList<QSizeF> &sizes, double width, double spacing);

// The size needed for a proposed width (openWidth: everything on one row, as wide as that row).
QSizeF sizeThatFits(const QList<QSizeF> &sizes, double proposedWidth, double spacing);

// The top-left corner of every item, for rows arranged within `width`.
QList<QPointF> place(const QList<QSizeF> &sizes, double width, double spacing);

} // namespace Flow

// The Qt Quick face of the flow: lays out its visible children at their implicit sizes.
// Its implicit width is the open-width size; its implicit height follows its actual width.
class FlowLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
public:
    explicit FlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem *child);
    QList<QQuickItem *> laidOutChildren() const;

    qreal m_spacing = 6;
};
