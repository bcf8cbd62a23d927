/*
 * Paints a line through the given points and, if the area colour is visible, a fading fill beneath
 * it. The setters go through change(), so only a differing value asks for a repaint.
 */
#include "Bar/PolylineStroke.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

PolylineStroke::PolylineStroke(QQuickItem *parent)
    : PaintedShape(parent)
{
}

void PolylineStroke::setPoints(const QList<QPointF> &points) { change(m_points, points); }
void PolylineStroke::setStrokeColor(const QColor &color) { change(m_strokeColor, color); }
void PolylineStroke::setStrokeWidth(qreal width) { change(m_strokeWidth, width); }
void PolylineStroke::setOverhang(qreal overhang) { change(m_overhang, overhang); }
void PolylineStroke::setAreaColor(const QColor &color) { change(m_areaColor, color); }

void PolylineStroke::paint(QPainter *painter)
{
    // Written as a negation so that a NaN width is turned away too.
    if (m_points.size() < 2 || !(m_strokeWidth > 0))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(m_overhang, m_overhang);
    if (m_areaColor.alpha() > 0) {
        // Measured after the shift by the overhang: an item 40 high with an overhang of 2 gives
        // 36.
        const qreal bottom = height() - 2 * m_overhang;
        QPolygonF area(m_points);
        area << QPointF(m_points.last().x(), bottom) << QPointF(m_points.first().x(), bottom);
        QLinearGradient shade(0, 0, 0, bottom);
        QColor clear = m_areaColor;
        // The same colour at zero alpha, so only the opacity fades.
        clear.setAlpha(0);
        shade.setColorAt(0, m_areaColor);
        shade.setColorAt(1, clear);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shade);
        painter->drawPolygon(area);
    }
    // Drawn after the area, so the fill does not cover the line.
    painter->setPen(QPen(m_strokeColor, m_strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(m_points.constData(), int(m_points.size()));
}
