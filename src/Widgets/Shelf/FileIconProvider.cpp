#include "Widgets/Shelf/FileIconProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Bare X sessions and CI name no theme (or only the hicolor base), which has no content-type
// icons; Adwaita, which setup installs, stands in there. Platforms without a desktop theme
// (offscreen) search no icon folders at all, so the XDG ones are added.
void ensureTheme()
{
    static const bool done = [] {
        QStringList paths = QIcon::themeSearchPaths();
        QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
        folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                             QStandardPaths::LocateDirectory);
        for (const QString &folder : folders) {
            if (!paths.contains(folder) && QFileInfo(folder).isDir())
                paths.append(folder);
        }
        QIcon::setThemeSearchPaths(paths);
        const QString theme = QIcon::themeName();
        if (theme.isEmpty() || theme == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

FileIconProvider::FileIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QIcon FileIconProvider::iconFor(const QString &path, QString *foundName)
{
    ensureTheme();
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
    if (foundName)
        foundName->clear();
    return {};
}

QString FileIconProvider::source(const QString &path)
{
    return QStringLiteral("image://fileicon/")
           + QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}

QPixmap FileIconProvider::requestPixmap(const QString &encodedPath, QSize *size, const QSize &requestedSize)
{
    const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(64, 64);
    const QString path = QUrl::fromPercentEncoding(encodedPath.toUtf8());
    QPixmap pixmap = iconFor(path).pixmap(wanted);
    if (pixmap.isNull()) {
        pixmap = QPixmap(wanted);
        pixmap.fill(Qt::transparent);
    }
    if (size)
        *size = pixmap.size();
    return pixmap;
}
