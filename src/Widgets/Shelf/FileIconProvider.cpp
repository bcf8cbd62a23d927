/*
 * Gives QML a themed icon for a file path. source() packs the path into an image URL, and
 * requestPixmap() unpacks it and draws what iconFor() finds in the icon theme.
 */
#include "Widgets/Shelf/FileIconProvider.h"

#include <QMimeDatabase>
#include <QUrl>

#include "Platform/IconTheme.h"
#include "Support/QmlSupport.h"

namespace {

const bool registered = addQmlImageProvider(FileIconProvider::id, [] () -> QQmlImageProviderBase * {
    return new FileIconProvider();
});

} // namespace

FileIconProvider::FileIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

// Tries names from the most specific to the plainest and takes the first the theme has: for a PDF,
// its own type's icon, then the generic one of its family, then plain text.
QIcon FileIconProvider::iconFor(const QString &path, QString *foundName)
{
    IconTheme::ensure();
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(path);
    // Themes name folders either way.
    const QString folder = type.inherits(QStringLiteral("inode/directory")) ? QStringLiteral("folder") : QString();
    for (const QString &name : {type.iconName(), type.genericIconName(), folder, QStringLiteral("text-x-generic")}) {
        if (name.isEmpty() || !QIcon::hasThemeIcon(name))
            continue;
        if (foundName)
            *foundName = name;
        return QIcon::fromTheme(name);
    }
    // Clears the caller's string, so that a name from an earlier call is not taken for this one's.
    if (foundName)
        foundName->clear();
    return {};
}

QString FileIconProvider::source(const QString &path)
{
    // Slashes stay, but "#", "?" and "%" are encoded, or they would be read as URL syntax: "/a
    // b#1" ends as "/a%20b%231".
    return QStringLiteral("image://fileicon/")
           + QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}

QPixmap FileIconProvider::requestPixmap(const QString &encodedPath, QSize *size, const QSize &requestedSize)
{
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(64, 64);
    const QString path = QUrl::fromPercentEncoding(encodedPath.toUtf8());
    QPixmap pixmap = iconFor(path).pixmap(wanted);
    // Qt Quick treats a null pixmap as a failed load, so a file with no icon gets an empty picture
    // of the wanted size.
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
