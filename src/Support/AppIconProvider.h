#pragma once

#include <QQuickImageProvider>

// "image://appicon/<name>": an application icon by theme name or absolute file path, as
// desktop entries give them; a generic application icon when there is none.
class AppIconProvider : public QQuickImageProvider
{
public:
    static constexpr const char *id = "appicon";

    AppIconProvider();
    QPixmap requestPixmap(const QString &name, QSize *size, const QSize &requestedSize) override;

    // `pixmap`, else the generic application icon, else a transparent square; reports its size.
    static QPixmap orGeneric(QPixmap pixmap, QSize wanted, QSize *size);
};
