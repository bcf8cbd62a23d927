#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQuickView;
class QWindow;

// The application's own top-level windows (settings, gallery): made once and kept.
namespace AppWindows {

// A view of one of our QML files, its root sized to the window, centred on its screen.
// Load errors go to the log.
std::unique_ptr<QQuickView> makeView(const QString &title, const QUrl &source, QSize minimum, QSize initial,
                                     const QColor &color, const QVariantMap &initialProperties = {});
// Shows the window in front and asks for the keyboard focus.
void bringToFront(QWindow *window);

} // namespace AppWindows
