/*
 * Paints one cropped image and changes it by fading the whole item out and in again. setImage
 * parks the new image in m_next, and fadeStep, driven by the m_fade timer, moves it to m_image at
 * the swap step and sets the opacity. The image property therefore keeps the old value until the
 * swap.
 */
#include "Widgets/Photos/PhotoThumbnail.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

PhotoThumbnail::PhotoThumbnail(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_fade.setInterval(fadeStepMs);
    connect(&m_fade, &QTimer::timeout, this, &PhotoThumbnail::fadeStep);
}

qreal PhotoThumbnail::fadeOpacity(int step)
{
    const qreal half = fadeSteps / 2.0;
    // 1 at either end, 0 at the middle; eased in and out.
    const qreal t = std::clamp(std::abs(step - half) / half, 0.0, 1.0);
    // With ten steps, step 3 gives t = 0.4 and opacity 0.32, step 2 gives t = 0.6 and 0.68.
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

void PhotoThumbnail::setImage(const QVariant &image)
{
    QImage next = image.value<QImage>();
    if (m_image.isNull() || next.isNull()) {
        m_fade.stop();
        setOpacity(1);
        m_image = std::move(next);
        emit imageChanged();
        update();
        return;
    }
    // During a fade-out this merely replaces the waiting image; the fade goes on undisturbed.
    m_next = std::move(next);
    if (!m_fade.isActive()) {
        m_step = 0;
        m_fade.start();
    } else if (m_step >= swapStep) {
        // Already fading in: fade out again from the same opacity.
        m_step = std::min(fadeSteps - m_step, swapStep - 1);
    }
}

void PhotoThumbnail::fadeStep()
{
    ++m_step;
    if (m_step == swapStep && !m_next.isNull()) {
        m_image = std::exchange(m_next, QImage());
        emit imageChanged();
        update();
    }
    setOpacity(fadeOpacity(m_step));
    if (m_step >= fadeSteps) {
        m_fade.stop();
        setOpacity(1);
    }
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
    // The largest area of the item's shape that fits the image: a 400 by 300 image in a square
    // item is drawn from 300 by 300 at x = 50.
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
