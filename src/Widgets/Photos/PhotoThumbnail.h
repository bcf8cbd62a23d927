#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Draws a thumbnail scaled to fill the item, cropped at the centre, with rounded corners. The
// first image shows at once; a later one cross-fades in over half a second, ease-in-out, in
// steps of its own at 20 a second: at the display's rate a fade redrew the whole bar 60 times a
// second for half of every four seconds, two thirds of the full bar's idle CPU time.
class PhotoThumbnail : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A QImage; anything else draws nothing.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    static constexpr int fadeSteps = 10;
    static constexpr int fadeStepMs = 50;
    // The step at which the new image replaces the old, at the fade's lowest point.
    static constexpr int swapStep = (fadeSteps + 1) / 2;

    explicit PhotoThumbnail(QQuickItem *parent = nullptr);

    // The item's opacity at a step of the fade: out to nothing at the middle, where the image
    // changes, and back.
    static qreal fadeOpacity(int step);

    QVariant image() const { return m_image; }
    void setImage(const QVariant &image);
    bool hasImage() const { return !m_image.isNull(); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void radiusChanged();

private:
    void fadeStep();

    QImage m_image;
    QImage m_next;
    QTimer m_fade;
    int m_step = 0;
    qreal m_radius = 0;
};
