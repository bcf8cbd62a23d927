/*
 * Serves icons to QML, reading absolute paths as files and looking other names up in the icon
 * theme, then passes the result through orGeneric() so that a failed lookup still gives a picture.
 */
#include "Support/AppIconProvider.h"

#include <QDir>

#include <algorithm>

#include "Platform/IconTheme.h"

AppIconProvider::AppIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap AppIconProvider::requestPixmap(const QString &name, QSize *size, const QSize &requestedSize)
{
    // A size with a negative side is not valid and becomes 32 by 32.
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(32, 32);
    // Icons are loaded by their longer side: 48 by 20 asks for 48.
    const int edge = std::max(wanted.width(), wanted.height());
    const QImage image = QDir::isAbsolutePath(name) ? IconTheme::readImage(name, edge) : IconTheme::loadIcon(name, edge);
    return orGeneric(QPixmap::fromImage(image), wanted, size);
}

QPixmap AppIconProvider::orGeneric(QPixmap pixmap, QSize wanted, QSize *size)
{
    if (pixmap.isNull())
        pixmap = QPixmap::fromImage(
            IconTheme::loadIcon(QStringLiteral("application-x-executable"), std::max(wanted.width(), wanted.height())));
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        // A new pixmap's contents are undefined until it is filled.
        pixmap.fill(Qt::transparent);
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
