/*
 * Paints a ring gauge as a cached track image with a freshly stroked arc on top. The setters hand
 * their new values to change; paint derives the ring from the item's size and radius and asks
 * track for an image that fits.
 */
#include "Bar/RingArc.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

RingArc::RingArc(QQuickItem *parent)
    : PaintedShape(parent)
{
}

void RingArc::setEnd(qreal end) { change(m_end, end); }
void RingArc::setRadius(qreal radius) { change(m_radius, radius); }
void RingArc::setLineWidth(qreal width) { change(m_lineWidth, width); }
void RingArc::setColor(const QColor &color) { change(m_color, color); }
void RingArc::setTrackColor(const QColor &color) { change(m_trackColor, color); }

// The track looks the same on every step of the arc: drawn once, it is copied after that, so a
// moving gauge strokes only its arc.
const QImage &RingArc::track(const QRectF &ring, qreal pixelRatio)
{
    const QSize size = (QSizeF(width(), height()) * pixelRatio).toSize();
    const auto key = std::make_tuple(m_radius, m_lineWidth, m_trackColor.rgba());
    // The ring needs no place in the key, as it follows from the item's size and the radius.
    if (m_track.size() == size && m_track.devicePixelRatio() == pixelRatio && m_trackKey == key)
        return m_track;
    m_trackKey = key;
    m_track = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_track.setDevicePixelRatio(pixelRatio);
    // A new QImage has uninitialised pixels.
    m_track.fill(Qt::transparent);
    QPainter painter(&m_track);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_trackColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(ring);
    return m_track;
}

void RingArc::paint(QPainter *painter)
{
    // Written as negated comparisons so that NaN returns here too.
    if (!(m_radius > 0) || !(m_lineWidth > 0))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF ring(width() / 2 - m_radius, height() / 2 - m_radius, 2 * m_radius, 2 * m_radius);
    painter->drawImage(QPointF(0, 0), track(ring, painter->device()->devicePixelRatioF()));
    // From the top, clockwise.
    const qreal sweep = 360 * std::clamp(m_end, qreal(0), qreal(1));
    QPainterPath arc;
    arc.arcMoveTo(ring, 90);
    // Positive angles run counter-clockwise in Qt, hence the minus: an end of 0.25 sweeps 90
    // degrees, from twelve to three o'clock.
    arc.arcTo(ring, 90, -sweep);
    painter->strokePath(arc, QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
