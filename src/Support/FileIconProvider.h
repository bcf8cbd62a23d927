#pragma once

#include <QIcon>
#include <QQuickImageProvider>

// "image://fileicon/<path>": the icon of a file's content type from the desktop's icon theme
// (its own icon, else its generic one, else a plain document). The path may be
// percent-encoded, so names holding "#" or "?" survive the image URL.
class FileIconProvider : public QQuickImageProvider
{
public:
    static constexpr const char *id = "fileicon";

    FileIconProvider();
    QPixmap requestPixmap(const QString &encodedPath, QSize *size, const QSize &requestedSize) override;

    // The theme icon for a path at `size` pixels, and the name it was found under.
    static QIcon iconFor(const QString &path, QString *foundName = nullptr, int size = 64);
    // The image source of a file's icon.
    static QString source(const QString &path);
};
