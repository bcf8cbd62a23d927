#include "Support/AppIconProvider.h"

#include <QDir>
#include <QIcon>

#include "Platform/IconTheme.h"

AppIconProvider::AppIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap AppIconProvider::requestPixmap(const QString &name, QSize *size, const QSize &requestedSize)
{
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(32, 32);
    IconTheme::ensure();
    QIcon icon;
    if (QDir::isAbsolutePath(name))
        icon = QIcon(name);
    else if (!name.isEmpty())
        icon = QIcon::fromTheme(name);
    return orGeneric(icon.isNull() ? QPixmap() : icon.pixmap(wanted), wanted, size);
}

QPixmap AppIconProvider::orGeneric(QPixmap pixmap, QSize wanted, QSize *size)
{
    if (pixmap.isNull())
        pixmap = QIcon::fromTheme(QStringLiteral("application-x-executable")).pixmap(wanted);
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
