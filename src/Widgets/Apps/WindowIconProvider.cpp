/*
 * Serves a window's own icon to QML by parsing the window id from the image name and asking the
 * window list for it, with AppIconProvider's generic fallback applied at the end.
 */
#include "Widgets/Apps/WindowIconProvider.h"

#include "Platform/DesktopWindows.h"
#include "Support/AppIconProvider.h"
#include "Support/QmlSupport.h"

namespace {

const bool registered = addQmlImageProvider(WindowIconProvider::id, [] () -> QQmlImageProviderBase * {
    return new WindowIconProvider();
});

} // namespace

WindowIconProvider::WindowIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap WindowIconProvider::requestPixmap(const QString &name, QSize *size, const QSize &requestedSize)
{
    // QML passes an invalid size when the image sets no sourceSize.
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(36, 36);
    bool ok = false;
    // Only the part before the first slash is the id, so "123/7" still means window 123.
    const quint64 window = name.section(QLatin1Char('/'), 0, 0).toULongLong(&ok);
    QPixmap pixmap;
    if (ok) {
        const QImage image = DesktopWindows::shared().icon(window, std::max(wanted.width(), wanted.height()));
        // The shape is kept: a 128 by 64 icon fits a 36 by 36 request as 36 by 18.
        if (!image.isNull())
            pixmap = QPixmap::fromImage(image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return AppIconProvider::orGeneric(pixmap, wanted, size);
}

QString WindowIconProvider::source(quint64 window)
{
    return QStringLiteral("image://windowicon/%1").arg(window);
}
