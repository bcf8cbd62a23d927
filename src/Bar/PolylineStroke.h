#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// An open line through `points`, stroked with round caps and joins by a
// painter. A Shape would do, but it asks for a second frame from its polish step on every change,
// so each sample of a moving chart drew the bar twice. The points are measured from
// (`overhang`, `overhang`): the item reaches that far past the line's own frame, so half the line
// and its caps are not cut off at the frame's edges.
class PolylineStroke : public QQuickPaintedItem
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

signals:
    void appearanceChanged();

private:
    template <typename T>
    void change(T &field, const T &value);

    QList<QPointF> m_points;
    QColor m_strokeColor = Qt::black;
    qreal m_strokeWidth = 1;
    qreal m_overhang = 0;
    QColor m_areaColor = Qt::transparent;
};
