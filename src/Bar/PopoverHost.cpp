/*
 * Creates a tile's panel from a QML component, hosts it in a frameless window beside the tile and
 * closes it again. The open panels are kept in m_open, which the other methods search by tile or
 * by window. The geometry is computed at opening and again when the content's implicit size
 * changes. Escape, a press elsewhere, lost focus and a destroyed tile all lead to closeAt, which
 * takes the entry out before it touches the window. The application-wide event filter is installed
 * with the first entry and removed with the last.
 */
#include "Bar/PopoverHost.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

#include "Support/AppColors.h"

namespace {

// Replaces the alpha instead of scaling it, so a colour that is already translucent would lose its
// former alpha.
QColor faded(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// Hands `palette` to the window, whose items and controls inherit it, through the window's
// palette object (its type is not public API, its colour roles are properties).
void applyPalette(QQuickWindow *window, const QPalette &palette)
{
    auto *target = window->property("palette").value<QObject *>();
    if (!target)
        return;
    // These names are looked up at run time: setProperty with a misspelt one would compile and
    // merely add a dynamic property, leaving the colour as it was.
    static const std::pair<const char *, QPalette::ColorRole> roles[] = {
        {"window", QPalette::Window},
        {"windowText", QPalette::WindowText},
        {"base", QPalette::Base},
        {"alternateBase", QPalette::AlternateBase},
        {"text", QPalette::Text},
        {"placeholderText", QPalette::PlaceholderText},
        {"button", QPalette::Button},
        {"buttonText", QPalette::ButtonText},
        {"brightText", QPalette::BrightText},
        {"light", QPalette::Light},
        {"midlight", QPalette::Midlight},
        {"mid", QPalette::Mid},
        {"dark", QPalette::Dark},
        {"shadow", QPalette::Shadow},
        {"highlight", QPalette::Highlight},
        {"highlightedText", QPalette::HighlightedText},
        {"link", QPalette::Link},
        {"linkVisited", QPalette::LinkVisited},
        {"toolTipBase", QPalette::ToolTipBase},
        {"toolTipText", QPalette::ToolTipText},
    };
    static const std::pair<const char *, QPalette::ColorGroup> groups[] = {
        {"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};
    for (const auto &[groupName, group] : groups) {
        QObject *colors = target->property(groupName).value<QObject *>();
        if (!colors)
            continue;
        for (const auto &[roleName, role] : roles)
            colors->setProperty(roleName, palette.color(group, role));
    }
}

// The colours a panel's content is drawn with, in the bar's scheme whatever the desktop's.
QPalette panelPalette(bool dark, const QColor &tint)
{
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    // This constructor derives the other roles from the two colours; those the loop does not set,
    // such as Light, Dark and Shadow, keep the derived values.
    QPalette palette(AppColors::popoverButton(dark), AppColors::popoverWindow(dark));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const qreal alpha = group == QPalette::Disabled ? 0.3 : 1.0;
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
            palette.setColor(group, role, faded(text, alpha));
        // Comes to 0.55 for the active and inactive groups and 0.55 * 0.3 = 0.165 for the disabled
        // one.
        palette.setColor(group, QPalette::PlaceholderText, faded(text, 0.55 * alpha));
        palette.setColor(group, QPalette::Base, AppColors::popoverBase(dark));
        palette.setColor(group, QPalette::AlternateBase, dark ? QColor(0x2C, 0x2C, 0x2E) : QColor(0xF2, 0xF2, 0xF7));
        palette.setColor(group, QPalette::ToolTipBase, AppColors::popoverWindow(dark));
        palette.setColor(group, QPalette::Mid, AppColors::popoverMid(dark));
        palette.setColor(group, QPalette::Highlight, tint);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, tint);
        palette.setColor(group, QPalette::LinkVisited, tint);
    }
    return palette;
}

} // namespace

PopoverHost &PopoverHost::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static PopoverHost *instance = new PopoverHost;
    return *instance;
}

PopoverHost *PopoverHost::create(QQmlEngine *, QJSEngine *)
{
    // An engine takes ownership of what a singleton's create returns unless told otherwise; its
    // teardown would then delete the object that shared() still hands out.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

PopoverHost::~PopoverHost()
{
    closeAll();
}

bool PopoverHost::anyOpen() const
{
    // An entry is in the list before its window is shown, so visibility is tested as well as
    // presence.
    return std::any_of(m_open.begin(), m_open.end(),
                       [](const Popover &p) { return p.window && p.window->isVisible(); });
}

qsizetype PopoverHost::indexOf(const QQuickItem *anchor) const
{
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open[i].anchor == anchor)
            return i;
    }
    return -1;
}

bool PopoverHost::isOpen(QQuickItem *anchor) const
{
    // Null is turned away first, because the QPointer of a tile that is gone compares equal to
    // null and would match.
    return anchor && indexOf(anchor) >= 0;
}

QQuickWindow *PopoverHost::windowFor(QQuickItem *anchor) const
{
    const qsizetype i = indexOf(anchor);
    return i >= 0 ? m_open[i].window.data() : nullptr;
}

QQuickItem *PopoverHost::toggle(QQuickItem *anchor, QQmlComponent *component)
{
    if (isOpen(anchor)) {
        close(anchor);
        return nullptr;
    }
    return open(anchor, component);
}

QQuickItem *PopoverHost::open(QQuickItem *anchor, QQmlComponent *component)
{
    if (!anchor || !component)
        return nullptr;
    // A tile whose panel is already open gets the existing content back, and `component` is not
    // used.
    if (const qsizetype i = indexOf(anchor); i >= 0)
        return m_open[i].content;
    // Done before the new panel is created, so the earlier one is gone even if creation fails
    // below.
    closeAll();

    QQmlContext *context = component->creationContext();
    if (!context)
        context = qmlContext(anchor);
    // Creation is split in two so that the item has its window, environment and palette before
    // completeCreate runs its bindings and Component.onCompleted handlers.
    QObject *object = component->beginCreate(context);
    auto *content = qobject_cast<QQuickItem *>(object);
    if (!content) {
        // Each beginCreate needs its completeCreate, so an object that is not an item is finished
        // before it is deleted.
        if (object)
            component->completeCreate();
        delete object;
        return nullptr;
    }

    auto *window = new QQuickWindow;
    // The bar controller keeps the bar shown while a window of this name is open.
    window->setObjectName(QStringLiteral("Popover"));
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The content is drawn in the bar's scheme, not the desktop's: its environment comes from
    // the tile (through the window's root item, since the content gets a parent item below) and
    // its controls take the window's palette.
    WidgetEnvironment::inheritFrom(window->contentItem(), anchor);
    WidgetEnvironment *scheme = WidgetEnvironment::of(anchor);
    const auto style = [window, scheme] {
        window->setColor(AppColors::popoverWindow(scheme->darkScheme()));
        applyPalette(window, panelPalette(scheme->darkScheme(), scheme->tint()));
    };
    style();
    // With the window as context the connection ends when the window is destroyed, so `style`
    // cannot run on a dead pointer.
    connect(scheme, &WidgetEnvironment::changed, window, style);
    content->setParentItem(window->contentItem());
    // The parent item only puts the content in the scene; this QObject parent makes the window own
    // it and delete it.
    content->setParent(window);
    component->completeCreate();

    Popover popover{anchor, window, content};
    m_open.append(popover);

    auto replace = [this, anchor] {
        // Looked up on each call, since the entry may be closed while its window still waits for
        // deletion.
        if (const qsizetype i = indexOf(anchor); i >= 0)
            place(m_open[i]);
    };
    connect(content, &QQuickItem::implicitWidthChanged, window, replace);
    connect(content, &QQuickItem::implicitHeightChanged, window, replace);
    // A tile that goes away takes its panel with it.
    connect(anchor, &QObject::destroyed, this, [this, window] {
        // The entry is found by window because the QPointer to the tile is already null when
        // destroyed is emitted.
        for (qsizetype i = 0; i < m_open.size(); ++i) {
            if (m_open[i].window == window)
                closeAt(i);
        }
    });
    connect(window, &QWindow::activeChanged, this, [this, window] {
        if (window->isActive())
            return;
        // Losing the focus to another of our popovers is not leaving.
        QWindow *focus = QGuiApplication::focusWindow();
        for (const Popover &p : std::as_const(m_open)) {
            if (focus && p.window == focus)
                return;
        }
        for (qsizetype i = 0; i < m_open.size(); ++i) {
            if (m_open[i].window == window) {
                closeAt(i);
                return;
            }
        }
    });
    window->installEventFilter(this);
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }

    // Placed before it is shown, so it does not appear at a default position first.
    place(popover);
    window->show();
    window->requestActivate();
    content->forceActiveFocus();
    // Emitted after show, because anyOpen counts visible windows and bindings read it again on
    // this signal.
    emit openChanged();
    return content;
}

void PopoverHost::place(const Popover &popover)
{
    if (!popover.anchor || !popover.window || !popover.content)
        return;
    QQuickItem *content = popover.content;
    // A missing implicit dimension falls back to the current one, but to no less than 1: implicit
    // 240 by 0 with a height of 0 gives 240 by 1.
    QSizeF size(content->implicitWidth(), content->implicitHeight());
    if (size.width() <= 0)
        size.setWidth(std::max<qreal>(1, content->width()));
    if (size.height() <= 0)
        size.setHeight(std::max<qreal>(1, content->height()));
    content->setSize(size);

    QQuickItem *anchor = popover.anchor;
    const QPointF topLeft = anchor->mapToGlobal(QPointF(0, 0));
    const QPointF bottomRight = anchor->mapToGlobal(QPointF(anchor->width(), anchor->height()));
    // A rotated or mirrored tile can swap the two mapped corners; normalizing gives the rectangle
    // a positive size again.
    const QRectF anchorRect = QRectF(topLeft, bottomRight).normalized();
    QScreen *screen = anchor->window() ? anchor->window()->screen() : QGuiApplication::primaryScreen();
    // Leaves out what the desktop reserves for its own panels. Without a screen the rectangle is
    // null and placement does not clamp.
    const QRectF area = screen ? QRectF(screen->availableGeometry()) : QRectF();
    const auto edge = WidgetEnvironment::of(anchor)->dockPopoverEdge();
    const QPointF at = placement(anchorRect, size, edge, area);
    popover.window->setGeometry(QRect(at.toPoint(), size.toSize()));
}

// The edge names the side of the anchor the panel goes to, centred along that side. For an anchor
// at (100, 50) sized 40 by 30 and a 200 by 100 panel, Bottom gives (120 - 100, 80 + 6) = (20, 86).
// Top gives y = 50 - 6 - 100 = -56, which a screen starting at 0 raises to 0.
QPointF PopoverHost::placement(const QRectF &anchor, const QSizeF &size, WidgetEnvironment::Edge edge,
                               const QRectF &screen, qreal gap)
{
    QPointF p;
    switch (edge) {
    case WidgetEnvironment::Top:
        p = QPointF(anchor.center().x() - size.width() / 2, anchor.top() - gap - size.height());
        break;
    case WidgetEnvironment::Bottom:
        p = QPointF(anchor.center().x() - size.width() / 2, anchor.bottom() + gap);
        break;
    case WidgetEnvironment::Leading:
        p = QPointF(anchor.left() - gap - size.width(), anchor.center().y() - size.height() / 2);
        break;
    case WidgetEnvironment::Trailing:
        p = QPointF(anchor.right() + gap, anchor.center().y() - size.height() / 2);
        break;
    }
    // The outer max has the last word: for a panel 1000 wide on a screen from 0 to 800, min yields
    // at most -200 and max brings x back to 0.
    if (screen.isValid()) {
        // Pulled inside the screen; a panel larger than the screen keeps its top-left visible.
        p.setX(std::max(screen.left(), std::min(p.x(), screen.right() - size.width())));
        p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() - size.height())));
    }
    return p;
}

void PopoverHost::close(QQuickItem *anchor)
{
    if (const qsizetype i = indexOf(anchor); i >= 0)
        closeAt(i);
}

void PopoverHost::closeAll()
{
    while (!m_open.isEmpty())
        closeAt(m_open.size() - 1);
}

void PopoverHost::closeAt(qsizetype index)
{
    // Taken out before the window is hidden: hiding can trigger the activeChanged handler, which
    // then finds no entry and does not close it twice.
    const Popover popover = m_open.takeAt(index);
    if (popover.window) {
        popover.window->removeEventFilter(this);
        popover.window->hide();
        // Deferred, because closing may be running inside this window's own event or signal
        // handling.
        popover.window->deleteLater();
    }
    if (m_open.isEmpty() && m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    emit openChanged();
}

bool PopoverHost::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        for (qsizetype i = 0; i < m_open.size(); ++i) {
            if (m_open[i].window == watched) {
                closeAt(i);
                // Consumed, so the panel's items do not receive this Escape press.
                return true;
            }
        }
    }
    // The type test makes the cast valid, and it means scenePosition is relative to that window,
    // as mapFromScene expects.
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        auto *window = static_cast<QWindow *>(watched);
        const auto *press = static_cast<QMouseEvent *>(event);
        // Runs backwards so that removing an entry does not shift those still to be visited.
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            const Popover &p = m_open[i];
            if (p.window == window)
                continue;
            // A press on the tile itself is left to the tile, which toggles its panel.
            if (p.anchor && p.anchor->window() == window
                && p.anchor->contains(p.anchor->mapFromScene(press->scenePosition())))
                continue;
            // A press on the panel's own tile must not get here: toggle would find the panel
            // closed and open it again.
            closeAt(i);
        }
    }
    // The press is not consumed, so it still reaches what was clicked.
    return QObject::eventFilter(watched, event);
}
