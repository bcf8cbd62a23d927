/*
 * Builds a QML window without showing it; bringToFront() does that later. A QML load failure is
 * only logged, so callers get a non-null view either way.
 */
#include "Support/AppWindows.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

#include "Support/QmlSupport.h"

namespace AppWindows {

std::unique_ptr<QQuickView> makeView(const QString &title, const QUrl &source, QSize minimum, QSize initial,
                                     const QColor &color, const QVariantMap &initialProperties)
{
    auto view = std::make_unique<QQuickView>();
    setUpQmlEngine(*view->engine());
    view->setTitle(title);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumSize(minimum);
    view->resize(initial);
    view->setColor(color);
    // setSource() creates the root object, so the engine setup and the initial properties must
    // both be in place before it.
    if (!initialProperties.isEmpty())
        view->setInitialProperties(initialProperties);
    view->setSource(source);
    if (view->status() == QQuickView::Error) {
        for (const auto &error : view->errors())
            qWarning().noquote() << "Tamsel:" << title << error.toString();
    }
    if (QScreen *screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // An 800 by 600 window gets its top-left corner 400 left of and 300 above the centre of
        // the usable screen area.
        view->setPosition(area.center() - QPoint(initial.width() / 2, initial.height() / 2));
    }
    return view;
}

void bringToFront(QWindow *window)
{
    window->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    window->requestActivate();
}

} // namespace AppWindows
