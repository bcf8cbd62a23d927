/*
 * Turns a file path into a themed icon for QML images. source() writes the path into an image URL,
 * and requestPixmap() undoes that encoding and draws what iconFor() finds, so the two must stay in
 * step.
 */
#include "Support/FileIconProvider.h"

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

QIcon FileIconProvider::iconFor(const QString &path, QString *foundName, int size)
{
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(path);
    // Themes name folders either way.
    const QString folder = type.inherits(QStringLiteral("inode/directory")) ? QStringLiteral("folder") : QString();
    // Tried from the most specific name to the plainest; the first one the theme has a file for
    // wins. The folder name is empty for anything but a directory and is then skipped.
    for (const QString &name : {type.iconName(), type.genericIconName(), folder, QStringLiteral("text-x-generic")}) {
        const QString file = name.isEmpty() ? QString() : IconTheme::findIcon(name, size, IconTheme::themeName(), IconTheme::baseFolders());
        if (file.isEmpty())
            continue;
        if (foundName)
            *foundName = name;
        return QIcon(QPixmap::fromImage(IconTheme::readImage(file, 0)));
    }
    if (foundName)
        foundName->clear();
    return {};
}

QString FileIconProvider::source(const QString &path)
{
    // Slashes stay as they are and reserved characters are escaped: a#1.txt becomes a%231.txt.
    return QStringLiteral("image://fileicon/")
           + QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}

QPixmap FileIconProvider::requestPixmap(const QString &encodedPath, QSize *size, const QSize &requestedSize)
{
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(64, 64);
    const QString path = QUrl::fromPercentEncoding(encodedPath.toUtf8());
    QPixmap pixmap = iconFor(path, nullptr, std::max(wanted.width(), wanted.height())).pixmap(wanted);
    // With no icon found the answer is still a pixmap, blank and of the size asked for.
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
