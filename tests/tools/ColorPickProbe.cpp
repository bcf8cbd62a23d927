// Fills its screen with #336699, then picks a colour with the X11 sampler. Prints "grabbed"
// once the overlay holds the pointer and keyboard, then the picked "#RRGGBB" or "none".
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <utility>

#include "Platform/ColorSampler.h"
#include "Widgets/ColorPicker/ColorInfo.h"
#include "ProbeOutput.h"

namespace {

class Backdrop : public QRasterWindow
{
public:
    std::function<void()> onExposed;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0x33, 0x66, 0x99)); }
    void exposeEvent(QExposeEvent *event) override
    {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && onExposed)
            std::exchange(onExposed, {})();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!X11ColorSampler::isX11Session()) {
        say(QStringLiteral("no-x11"));
        return 2;
    }
    Backdrop backdrop;
    backdrop.setFlags(Qt::FramelessWindowHint);
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    X11ColorSampler sampler;
    QObject::connect(&sampler, &X11ColorSampler::grabbed, [] { say(QStringLiteral("grabbed")); });
    backdrop.onExposed = [&] {
        // Let the server draw the backdrop before the screen is captured.
        QTimer::singleShot(300, &app, [&] {
            sampler.pick(QString(), nullptr, [&](std::optional<ColorSampler::Rgb> rgb) {
                const auto hex = rgb ? ColorInfo::hexFor(rgb->red, rgb->green, rgb->blue) : std::nullopt;
                say(hex.value_or(QStringLiteral("none")));
                app.quit();
            });
        });
    };
    backdrop.show();
    return app.exec();
}
