/*
 * Shows one help text at a time in a small tooltip window. Showing first hides the previous tip,
 * then builds the QML view in the caller's engine, puts it into a new window sized to it and
 * places that window near the given point. The window owns the view, so hiding only has to dispose
 * of the window.
 */
#include "Bar/HelpTips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>

#include "Support/QmlSupport.h"

HelpTips &HelpTips::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static HelpTips *instance = new HelpTips;
    return *instance;
}

HelpTips *HelpTips::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

HelpTips::~HelpTips()
{
    hide();
}

void HelpTips::show(QPointF globalPoint, const QString &text, QQuickItem *from)
{
    // Comes before the checks, so a call with an empty text simply takes the current tip away.
    hide();
    QQmlEngine *engine = from ? qmlEngine(from) : nullptr;
    if (text.isEmpty() || !engine)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/Bar/HelpTipView.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{QStringLiteral("text"), text}}));
    auto *content = qobject_cast<QQuickItem *>(object.get());
    if (!content)
        return;
    // From here the window takes over ownership; on the early return above, the pointer still
    // deletes the object.
    object.release();

    auto *window = new QQuickWindow;
    window->setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    window->setColor(QGuiApplication::palette().color(QPalette::ToolTipBase));
    content->setParentItem(window->contentItem());
    content->setParent(window);
    const QSize size(int(std::ceil(content->implicitWidth())), int(std::ceil(content->implicitHeight())));
    content->setSize(size);
    QPoint at(int(globalPoint.x()) - size.width() / 2, int(globalPoint.y()) + 4);
    if (QScreen *screen = QGuiApplication::screenAt(globalPoint.toPoint())) {
        const QRect area = screen->geometry();
        // The inner max keeps the upper bound from falling below the left edge when the tip is
        // wider than the screen, as std::clamp requires.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        if (at.y() + size.height() > area.bottom() + 1)
            at.setY(int(globalPoint.y()) - size.height() - 24);
    }
    window->setGeometry(QRect(at, size));
    window->show();
    m_window = window;
}

void HelpTips::hide()
{
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
    m_window = nullptr;
}
