/*
 * Runs a popup menu as a stack of windows, where level 0 is the menu and each further level a
 * submenu of the one before. Opening closes what was there, builds the first level and starts
 * watching the application's mouse presses. The rows report back by level and index, which opens
 * or closes deeper levels or ends in the callback. A choice, a press outside or lost focus all
 * lead to close(), which takes down the windows, callback, private engine and event filter
 * together.
 */
#include "Bar/MenuPopup.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cmath>

#include "Support/QmlSupport.h"

MenuPopup &MenuPopup::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static MenuPopup *instance = new MenuPopup;
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return *instance;
}

MenuPopup::~MenuPopup()
{
    close();
}

// Prefers the engine lent by the item that opened the menu. Without one, a private engine is made
// on first need and serves the submenus too, until close() gives it up.
QQmlEngine *MenuPopup::engine()
{
    if (m_engine)
        return m_engine;
    if (!m_ownEngine) {
        m_ownEngine = std::make_unique<QQmlEngine>();
        setUpQmlEngine(*m_ownEngine);
    }
    return m_ownEngine.get();
}

QList<QQuickWindow *> MenuPopup::windows() const
{
    QList<QQuickWindow *> result;
    for (const Level &level : m_levels)
        result.append(level.window.data());
    return result;
}

void MenuPopup::open(const QVariantList &items, QPoint at, QQuickItem *from,
                     std::function<void(const QString &)> chosen)
{
    // Must precede the assignments below, since close() clears the callback.
    close();
    if (items.isEmpty())
        return;
    m_engine = from ? qmlEngine(from) : nullptr;
    m_chosen = std::move(chosen);
    if (!openLevel(items, at, -1))
        return;
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

bool MenuPopup::openLevel(const QVariantList &items, QPoint at, int parentRow)
{
    QQmlComponent component(engine(), QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/Bar/MenuPopupView.qml")));
    // The size before the append is the index this level will get; the view is told it along with
    // the host.
    const int level = int(m_levels.size());
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("items"), items}, {QStringLiteral("level"), level},
         {QStringLiteral("host"), QVariant::fromValue(this)}}));
    auto *content = qobject_cast<QQuickItem *>(object.get());
    if (!content) {
        qWarning().noquote() << "Tamsel: menu" << component.errorString();
        return false;
    }
    object.release();

    auto *window = new QQuickWindow;
    window->setObjectName(QStringLiteral("Menu"));
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setColor(QGuiApplication::palette().color(QPalette::Window));
    content->setParentItem(window->contentItem());
    content->setParent(window);
    const QSize size(std::max(1, int(std::ceil(content->implicitWidth()))),
                     std::max(1, int(std::ceil(content->implicitHeight()))));
    content->setSize(size);

    // Inside the screen: a menu that would pass its right or bottom edge opens the other way.
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // With the screen ending at x 1920, a first menu 200 wide asked for at 1850 opens at 1650.
        // A submenu goes to the left of its parent's window instead, so that it does not cover it.
        if (at.x() + size.width() > area.right() + 1)
            at.setX(parentRow >= 0 && !m_levels.isEmpty() && m_levels.last().window
                        ? m_levels.last().window->x() - size.width()
                        : at.x() - size.width());
        // Vertically the menu is pushed up just far enough: 300 high at y 900, with the area
        // ending at 1080, it lands at 780.
        if (at.y() + size.height() > area.bottom() + 1)
            at.setY(area.bottom() + 1 - size.height());
        // These come last, so a menu larger than the screen still shows its top-left corner.
        at.setX(std::max(area.left(), at.x()));
        at.setY(std::max(area.top(), at.y()));
    }
    window->setGeometry(QRect(at, size));
    // Listed before it is shown, so the focus check and the event filter already count this window
    // as part of the menu.
    m_levels.append(Level{items, window, parentRow});

    connect(window, &QWindow::activeChanged, this, [this] {
        // The focus may be passing to another of the menu's windows: judged once it arrived.
        QTimer::singleShot(0, this, &MenuPopup::focusLeft);
    });
    window->show();
    window->requestActivate();
    content->forceActiveFocus();
    return true;
}

// Closes the menu unless one of its windows has the focus. No focus window at all also counts as
// having left.
void MenuPopup::focusLeft()
{
    QWindow *focus = QGuiApplication::focusWindow();
    // A submenu just closed may hold the focus until it passes back to its parent.
    if (focus && !focus->isVisible())
        return;
    for (const Level &level : std::as_const(m_levels)) {
        if (level.window && (level.window == focus || level.window->isActive()))
            return;
    }
    close();
}

void MenuPopup::choose(int level, int index)
{
    if (level < 0 || level >= m_levels.size())
        return;
    // An index outside the list gives an empty map, which the next check turns away.
    const QVariantMap item = m_levels[level].items.value(index).toMap();
    if (item.isEmpty() || item.value(QStringLiteral("separator")).toBool()
        || !item.value(QStringLiteral("enabled"), true).toBool())
        return;
    // A row with a submenu is no choice: it opens the submenu, or leaves it open if it already is.
    if (item.contains(QStringLiteral("items"))) {
        hover(level, index);
        return;
    }
    const QString id = item.value(QStringLiteral("id")).toString();
    // Closed first: the choice may open another menu or window.
    const auto chosen = m_chosen;
    close();
    if (chosen)
        chosen(id);
}

void MenuPopup::hover(int level, int index)
{
    if (level < 0 || level >= m_levels.size())
        return;
    // If row 2 opened the next level, pointing at row 2 again keeps it and whatever is open below
    // it; pointing at row 3 closes them all before row 3's own submenu is considered.
    if (level + 1 < m_levels.size()) {
        if (m_levels[level + 1].submenuOf == index)
            return;
        closeFrom(level + 1);
    }
    const QVariantMap item = m_levels[level].items.value(index).toMap();
    if (!item.contains(QStringLiteral("items")) || !item.value(QStringLiteral("enabled"), true).toBool())
        return;
    QQuickWindow *window = m_levels[level].window;
    if (!window)
        return;
    // Beside its row: the view tells where each row is.
    qreal rowY = 0;
    if (QQuickItem *content = window->contentItem()->childItems().value(0))
        QMetaObject::invokeMethod(content, "rowY", Q_RETURN_ARG(qreal, rowY), Q_ARG(int, index));
    openLevel(item.value(QStringLiteral("items")).toList(), QPoint(window->x() + window->width(), window->y() + int(rowY)),
              index);
}

// Going back from level 2 closes it and anything deeper, then hands the focus to level 1.
void MenuPopup::back(int level)
{
    if (level <= 0) {
        close();
        return;
    }
    closeFrom(level);
    if (QQuickWindow *window = m_levels.value(level - 1).window)
        window->requestActivate();
}

// Takes levels off from the deepest up. Disconnecting comes before hiding, so the loss of
// activation this causes does not set off another focus check; deletion waits for the event loop,
// as the call may come from the window's own rows.
void MenuPopup::closeFrom(int level)
{
    while (m_levels.size() > level && level >= 0) {
        const Level closing = m_levels.takeLast();
        if (closing.window) {
            closing.window->disconnect(this);
            closing.window->hide();
            closing.window->deleteLater();
        }
    }
}

void MenuPopup::close()
{
    closeFrom(0);
    m_chosen = nullptr;
    // An engine of its own goes with the menu (after the windows it made, deleted before it).
    if (m_ownEngine)
        m_ownEngine.release()->deleteLater();
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
}

// Installed on the application, so it sees presses for all its windows. Only window objects are
// looked at, since the items inside are not windows of the menu and would look like a press
// elsewhere. The press is passed on in either case, so a click that closes the menu still reaches
// its target.
bool MenuPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        for (const Level &level : std::as_const(m_levels)) {
            if (level.window == watched)
                return QObject::eventFilter(watched, event);
        }
        close();
    }
    return QObject::eventFilter(watched, event);
}
