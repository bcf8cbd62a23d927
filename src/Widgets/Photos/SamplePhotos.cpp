/*
 * Paints the five scenes of a fixed colour table as 240 × 170 images and returns them as photo
 * items dated back from `now`. A flag in each scene picks between a flat sea and two layers of
 * hills. The images are drawn again on each call and depend on the table alone, so between calls
 * just the dates differ.
 */
#include "Widgets/Photos/SamplePhotos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct Scene
{
    // Written as 0xRRGGBB without alpha; QColor::fromRgb ignores the alpha byte and gives opaque
    // colours.
    QRgb skyTop, skyBottom, sun, far, near;
    bool sea; // a flat horizon instead of hills
};

constexpr Scene scenes[] = {
    {0x1E3C72, 0xF7A072, 0xFFE29A, 0x3D4E81, 0x1B2440, false}, // dusk over hills
    {0x5AB9EA, 0xC9ECF8, 0xFFF6D5, 0x2E86AB, 0x1D5D7A, true},  // midday sea
    {0x355C7D, 0xF67280, 0xFFD1A1, 0x6C5B7B, 0x2F2440, true},  // sunset sea
    {0x8EC5FC, 0xE0F7FA, 0xFFFFFF, 0x7FA88B, 0x3E6B48, false}, // spring meadow
    {0x0F2027, 0x2C5364, 0xEDE6D6, 0x203A43, 0x0B1418, false}, // moonlit ridge
};

QImage draw(const Scene &scene)
{
    const QSize size(240, 170);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromRgb(scene.skyTop));
    sky.setColorAt(1, QColor::fromRgb(scene.skyBottom));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(scene.sun));
    painter.drawEllipse(QPointF(165, scene.sea ? 105 : 70), 20, 20);
    if (scene.sea) {
        // Painted after the sun so the water hides its foot: centre 105 plus radius 20 reaches y =
        // 125, and the sea starts at 110.
        painter.setBrush(QColor::fromRgb(scene.far));
        painter.drawRect(0, 110, size.width(), 60);
        painter.setBrush(QColor::fromRgb(scene.near));
        painter.drawRect(0, 140, size.width(), 30);
        return image;
    }
    // The far ridge goes first, because the near one must overlap it.
    QPainterPath far;
    far.moveTo(0, 120);
    far.cubicTo(60, 70, 110, 130, 170, 90);
    far.cubicTo(200, 75, 225, 95, 240, 85);
    far.lineTo(240, 170);
    far.lineTo(0, 170);
    painter.fillPath(far, QColor::fromRgb(scene.far));
    QPainterPath near;
    near.moveTo(0, 150);
    near.cubicTo(70, 115, 140, 165, 240, 128);
    near.lineTo(240, 170);
    near.lineTo(0, 170);
    painter.fillPath(near, QColor::fromRgb(scene.near));
    return image;
}

} // namespace

QList<RecentPhotos::Item> samplePhotos(const QDateTime &now)
{
    QList<RecentPhotos::Item> items;
    int day = 0;
    for (const Scene &scene : scenes) {
        // `day` is both the id suffix and the age: "sample-0" is dated `now`, "sample-4" four days
        // earlier.
        items.append({QStringLiteral("sample-%1").arg(day), draw(scene), now.addDays(-day)});
        ++day;
    }
    return items;
}
