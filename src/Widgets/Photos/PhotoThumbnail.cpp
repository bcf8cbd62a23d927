#include "Widgets/Photos/PhotoThumbnail.h"

#include <QPainter>
#include <QPainterPath>

PhotoThumbnail::PhotoThumbnail(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PhotoThumbnail::setImage(const QVariant &image)
{
    m_image = image.value<QImage>();
    emit imageChanged();
    update();
}

void PhotoThumbnail::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void PhotoThumbnail::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF target(0, 0, width(), height());
    QSizeF source = target.size();
    source.scale(m_image.size(), Qt::KeepAspectRatio);
    const QRectF from((m_image.width() - source.width()) / 2, (m_image.height() - source.height()) / 2,
                      source.width(), source.height());
    QPainterPath clip;
    clip.addRoundedRect(target, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image, from);
}
