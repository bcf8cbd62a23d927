#pragma once

#include <QQuickImageProvider>

// "image://windowicon/<window id>": the icon a window carries itself, for applications that
// have no desktop entry. Served on the GUI thread, where the window list lives.
class WindowIconProvider : public QQuickImageProvider
{
public:
    static constexpr const char *id = "windowicon";

    WindowIconProvider();
    QPixmap requestPixmap(const QString &name, QSize *size, const QSize &requestedSize) override;

    // The image source of a window's own icon.
    static QString source(quint64 window);
};
