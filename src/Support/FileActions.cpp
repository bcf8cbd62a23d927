/*
 * Hands file URLs from QML to the desktop and derives the name, icon source and drag text shown
 * for them. Opening and revealing act on local files only; other URLs are dropped silently.
 */
#include "Support/FileActions.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>

#include "Platform/DesktopApps.h"
#include "Platform/UrlOpener.h"
#include "Support/FileIconProvider.h"

FileActions &FileActions::shared()
{
    static FileActions *actions = new FileActions();
    return *actions;
}

FileActions *FileActions::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the object that shared() goes on handing out.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void FileActions::open(const QUrl &url) const
{
    if (url.isLocalFile())
        UrlOpener::shared().open(url);
}

void FileActions::reveal(const QUrl &url) const
{
    if (!url.isLocalFile())
        return;
    DesktopApps::shared().reveal({url.toLocalFile()});
}

QString FileActions::fileName(const QUrl &url)
{
    return url.fileName();
}

QString FileActions::iconSource(const QUrl &url)
{
    return FileIconProvider::source(url.toLocalFile());
}

QString FileActions::uriList(const QUrl &url)
{
    return QString::fromUtf8(url.toEncoded()) + QStringLiteral("\r\n");
}
