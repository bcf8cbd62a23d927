#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include "Bar/PaintedShape.h"

// An open line through `points`, stroked with round caps and joins, optionally over the area down
// to the frame's bottom, shaded from `areaColor` at the top to clear. The points are measured from
// (`overhang`, `overhang`): the item reaches that far past the line's own frame, so half the line
// and its caps are not cut off at the frame's edges.
class PolylineStroke : public PaintedShape
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY appearanceChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY appearanceChanged)
    Q_PROPERTY(qreal overhang READ overhang WRITE setOverhang NOTIFY appearanceChanged)
    Q_PROPERTY(QColor areaColor READ areaColor WRITE setAreaColor NOTIFY appearanceChanged)

public:
    explicit PolylineStroke(QQuickItem *parent = nullptr);

    QList<QPointF> points() const { return m_points; }
    void setPoints(const QList<QPointF> &points);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal overhang() const { return m_overhang; }
    void setOverhang(qreal overhang);
    QColor areaColor() const { return m_areaColor; }
    void setAreaColor(const QColor &color);

    void paint(QPainter *painter) override;

private:

    QList<QPointF> m_points;
    QColor m_strokeColor = Qt::black;
    qreal m_strokeWidth = 1;
    qreal m_overhang = 0;
    QColor m_areaColor = Qt::transparent;
};
