/*
 * Declares a QML gauge item whose appearance is set through five properties sharing one change
 * signal, and which keeps its painted track between repaints.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QtQml/qqmlregistration.h>

#include <tuple>

#include "Bar/PaintedShape.h"

// A ring gauge's track and arc. The ring of `radius` is centred in the item, which must leave room for half the line outside it.
class RingArc : public PaintedShape
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal end READ end WRITE setEnd NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY appearanceChanged)

public:
    explicit RingArc(QQuickItem *parent = nullptr);

    qreal end() const { return m_end; }
    void setEnd(qreal end);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);

    void paint(QPainter *painter) override;

private:
    // The reference is to m_track, whose content the next call may replace.
    const QImage &track(const QRectF &ring, qreal pixelRatio);

    // Fraction of a full turn; stored as given and limited to 0 to 1 only when painting.
    qreal m_end = 0;
    // At 0 nothing is painted, not even the track.
    qreal m_radius = 0;
    qreal m_lineWidth = 4;
    QColor m_color;
    QColor m_trackColor;
    QImage m_track;
    // Radius, line width and colour m_track was drawn with; its size and pixel ratio are read from
    // the image itself.
    std::tuple<qreal, qreal, QRgb> m_trackKey;
};
