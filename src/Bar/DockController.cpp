/*
 * Owns the bar's window and its QML engine, and decides where the window sits, how large it is and
 * when it hides. start() loads the views and follows preferences and screens; sizes reported to
 * layoutChanged() then update the limits, the position and the glass. Automatic placement goes
 * through setPanelFrame(), which marks the move so that windowDidMove() does not store it as the
 * user's own. Drags and resizes remember where they began until their end method clears it.
 * Screens, pointer, clock and popover state come through the environment and can be replaced.
 */
#include "Bar/DockController.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <climits>
#include <cmath>

#include "Bar/DockPanel.h"
#include "Bar/DockScroll.h"
#include "Bar/PopoverHost.h"
#include "Bar/ResizeBorderView.h"
#include "Platform/PointerSource.h"
#include "SettingEnums.h"
#include "Support/QmlSupport.h"
#include "Platform/Rounding.h"

namespace {

QList<DockScreen> systemScreens()
{
    QList<DockScreen> result;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The primary screen comes first, as the system's own screen list has it.
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        result.append({primary->name(), primary->geometry(), primary->availableGeometry()});
    for (QScreen *s : screens)
        if (s != primary)
            result.append({s->name(), s->geometry(), s->availableGeometry()});
    return result;
}

// The bar view's own corner radius and margin, in unscaled points.
constexpr qreal barMargin = 14;
constexpr qreal barCornerRadius = 22;
// How far outside the bar the pointer still reaches it (the resize border's reach).
constexpr qreal inputReach = 4;

} // namespace

namespace {
DockController *sharedInstance = nullptr;
}

DockController &DockController::shared()
{
    if (!sharedInstance) {
        sharedInstance = new DockController(Environment());
        Preferences::shared().setBarGeometryProvider(sharedInstance);
        BarVisibility::setShared(sharedInstance);
        // The panel and its QML engine go before the application does.
        qAddPostRoutine([] {
            delete sharedInstance;
            // Cleared because shared() tests this pointer; a dangling one would be handed out as a
            // live controller.
            sharedInstance = nullptr;
        });
    }
    return *sharedInstance;
}

DockController *DockController::create(QQmlEngine *, QJSEngine *)
{
    DockController *c = &shared();
    // The QML engine would otherwise take ownership of what create() returns and delete it,
    // although the controller itself owns an engine.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

DockController::DockController(Environment environment, Preferences *prefs, QObject *parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_prefs(prefs ? *prefs : Preferences::shared())
{
    // Hooks left empty get the system's own source. popoverOpen is not filled in here;
    // isPopoverOpen() resolves it at each call.
    if (!m_env.screens)
        m_env.screens = systemScreens;
    if (!m_env.pointer)
        m_env.pointer = &PointerSource::system();
    if (!m_env.now)
        m_env.now = [] { return QDateTime::currentDateTimeUtc(); };
    // Has to follow the clock's default above, since now() calls that hook.
    m_lastMouseNearBar = now();
    m_panel = std::make_unique<DockPanel>();
    m_panel->setGeometry(QRect(0, 0, 600, 100));
}

DockController::~DockController()
{
    // Cut first, so no screen or preference signal reaches the controller while its parts are
    // being taken down.
    for (const auto &c : std::as_const(m_cancellables))
        disconnect(c);
    // Another controller may have registered since; only this one's own registration is withdrawn,
    // here and below.
    if (m_prefs.barGeometryProvider() == this)
        m_prefs.setBarGeometryProvider(nullptr);
    if (BarVisibility::shared() == this)
        BarVisibility::setShared(nullptr);
    // The view's items belong to the panel's scene; the engine outlives neither.
    m_panel.reset();
    m_engine.reset();
}

QQuickWindow *DockController::panelWindow() const
{
    return m_panel.get();
}

QList<DockScreen> DockController::screens() const
{
    return m_env.screens();
}

QDateTime DockController::now() const
{
    return m_env.now();
}

QRectF DockController::panelFrame() const
{
    return QRectF(m_panel->geometry());
}

void DockController::setPanelFrame(const QRectF &frame)
{
    // Sizes round up so the content's last fraction of a pixel is not cut off: 300.2 wide becomes
    // 301. The clamp keeps the conversion to int within its range, and a negative size becomes 0.
    const QRect r(QPoint(int(roundHalfAwayFromZero(frame.x())), int(roundHalfAwayFromZero(frame.y()))),
                  QSize(int(clampedToInteger(std::ceil(frame.width()), 0, INT_MAX)),
                        int(clampedToInteger(std::ceil(frame.height()), 0, INT_MAX))));
    // The flag covers move signals sent while setGeometry() runs; the remembered origin covers
    // those the window system delivers later. windowDidMove() checks both.
    m_isRepositioning = true;
    m_lastPlacedOrigin = r.topLeft();
    m_panel->setGeometry(r);
    m_isRepositioning = false;
}

// Start-up -------------------------------------------------------------------------------

void DockController::start()
{
    if (m_isStarted)
        return;
    // The views have to exist before the layout calls below, which skip any view that is null.
    buildContent();
    m_panel->installEventFilter(this);

    // Queued handlers run from the event loop, after the code that changed the preference has
    // returned.
    auto queued = Qt::QueuedConnection;
    m_cancellables << connect(&m_prefs, &Preferences::styleChanged, this,
                              &DockController::layoutGlass, queued);
    // No style change has been signalled yet, so the first pass is queued by hand.
    QMetaObject::invokeMethod(this, &DockController::layoutGlass, queued);

    m_cancellables << connect(qGuiApp, &QGuiApplication::screenAdded, this,
                              [this](QScreen *s) {
                                  // A screen plugged in later needs the same geometry connections
                                  // as those present at start.
                                  watchScreen(s);
                                  reposition();
                              });
    m_cancellables << connect(qGuiApp, &QGuiApplication::screenRemoved, this,
                              &DockController::reposition);
    m_cancellables << connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
                              &DockController::reposition);
    for (QScreen *s : QGuiApplication::screens())
        watchScreen(s);

    m_cancellables << connect(
        &m_prefs, &Preferences::placementChanged, this,
        [this] {
            // Placement affects all three: the position, whether the resize border is active, and
            // whether auto-hide applies, as freely movable bars never auto-hide.
            reposition();
            layoutGlass();
            updateAutoHide();
        },
        queued);
    m_cancellables << connect(&m_prefs, &Preferences::autoHideChanged, this,
                              &DockController::updateAutoHide, queued);
    QMetaObject::invokeMethod(this, &DockController::updateAutoHide, queued);
    m_cancellables << connect(&m_prefs, &Preferences::displayNameChanged, this,
                              &DockController::reposition, queued);

    // Placed before it is shown, so the panel does not appear at its initial position and then
    // jump.
    reposition();
    m_panel->orderFront();
    // show() and toggle() do nothing until this is set.
    m_isStarted = true;
    emit isStartedChanged();
}

void DockController::watchScreen(QScreen *screen)
{
    // A panel or taskbar that grows changes only the available area, so both signals are followed.
    m_cancellables << connect(screen, &QScreen::geometryChanged, this,
                              &DockController::reposition);
    m_cancellables << connect(screen, &QScreen::availableGeometryChanged, this,
                              &DockController::reposition);
}

void DockController::buildContent()
{
    m_engine = std::make_unique<QQmlEngine>();
    setUpQmlEngine(*m_engine);
    QQuickItem *root = m_panel->contentItem();

    // Instantiates a QML type by name from a one-line document built in memory. Returns null on
    // failure, and `required` decides only whether a load error is logged.
    auto load = [this, root](const char *type, bool required) -> QQuickItem * {
        QQmlComponent component(m_engine.get());
        component.setData(QByteArray("import Tamsel\n") + type + " {}\n",
                          QUrl(QStringLiteral("qrc:/tamsel/panel/") + QLatin1String(type)
                               + QStringLiteral(".qml")));
        if (!component.isReady()) {
            if (required)
                qWarning("Tamsel: the bar view could not be loaded: %s",
                         qPrintable(component.errorString()));
            return nullptr;
        }
        // Creation is split in two so the item already has its parent when completeCreate()
        // finishes its bindings and runs Component.onCompleted.
        QObject *object = component.beginCreate(m_engine->rootContext());
        auto *item = qobject_cast<QQuickItem *>(object);
        // A root that is not a visual item has no place in the scene and no other owner, so it is
        // deleted here; for a failed creation the pointer is null and the delete does nothing.
        if (!item) {
            delete object;
            return nullptr;
        }
        item->setParentItem(root);
        // setParentItem() only places the item in the scene. The object parent set next is what
        // deletes it, and C++ ownership keeps the JavaScript garbage collector away from it.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParent(root);
        component.completeCreate();
        return item;
    };

    m_glassView = load("DockGlassView", true);
    m_barView = load("DockBarHost", true);
    // A bar that says its name beats an empty panel.
    if (!m_barView)
        m_barView = load("DockPanelPlaceholder", true);
    // Stacking from back to front is glass, bar, resize border. The border has to be on top to get
    // the pointer first at the edges.
    if (m_glassView)
        m_glassView->setZ(0);
    if (m_barView)
        m_barView->setZ(1);

    m_resizeBorder = new ResizeBorderView(root);
    m_resizeBorder->setController(this);
    m_resizeBorder->setZ(2);

    // Connected once the views exist, so each later change of the window's size reaches them.
    connect(m_panel.get(), &QWindow::widthChanged, this, &DockController::sizeContent);
    connect(m_panel.get(), &QWindow::heightChanged, this, &DockController::sizeContent);
    connect(m_panel.get(), &QWindow::xChanged, this, &DockController::windowDidMove);
    connect(m_panel.get(), &QWindow::yChanged, this, &DockController::windowDidMove);
    // The signals report changes only, so the size the window already has is applied once by hand.
    sizeContent();
}

void DockController::sizeContent()
{
    const QSizeF size = m_panel->size();
    if (m_barView)
        m_barView->setSize(size);
    if (m_resizeBorder)
        m_resizeBorder->setSize(size);
    // The glass follows m_contentSize rather than the window's size, so it has its own method.
    layoutGlass();
}

// Scrolling ------------------------------------------------------------------------------

bool DockController::scroll(QPointF delta, bool precise)
{
    DockScroll &strip = DockScroll::shared();
    DockGeometry::ScrollInput in;
    in.placement = m_prefs.placement();
    in.delta = delta;
    in.precise = precise;
    in.barScale = m_barScale;
    in.offset = strip.offset();
    in.maxOffset = strip.maxOffset();
    // An empty result means the strip has no use for this movement. The caller then passes the
    // event on instead of consuming it.
    const std::optional<qreal> offset = DockGeometry::scrolledOffset(in);
    if (!offset)
        return false;
    strip.setOffset(*offset);
    return true;
}

bool DockController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel.get() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Touchpads and similar devices report pixels, which are used as they are. A plain wheel
        // leaves that delta null and gives only an angle, where 240 makes two steps.
        const bool precise = !wheel->pixelDelta().isNull();
        // A wheel notch is 120 eighths of a degree; one notch scrolls one step.
        const QPointF delta = precise ? QPointF(wheel->pixelDelta())
                                      : QPointF(wheel->angleDelta()) / 120.0;
        if (scroll(delta, precise))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// Layout and limits ----------------------------------------------------------------------

void DockController::layoutChanged(QSizeF size, qreal scale)
{
    if (m_barScale != scale) {
        m_barScale = scale;
        emit barScaleChanged();
    }
    // Dividing by the scale recovers the natural size: 900 by 120 at 1.5 is 600 by 80. A scale of
    // zero or less cannot be divided by, so the last known size stays.
    if (scale > 0) {
        m_unscaledSize = QSizeF(size.width() / scale, size.height() / scale);
        emit unscaledSizeChanged();
    }
    // Runs after the unscaled size is stored, because the largest scale is worked out from it.
    updateLimits();
    // An empty size is ignored and the panel keeps its last usable one. An unchanged size moves
    // nothing.
    if (size.width() > 0 && size.height() > 0 && size != m_contentSize) {
        m_contentSize = size;
        emit contentSizeChanged();
        reposition();
    }
    // Not tied to the size check, since a new scale alone changes the margin and the corner
    // radius.
    layoutGlass();
}

std::optional<DockScreen> DockController::targetScreen() const
{
    const QList<DockScreen> all = screens();
    const int i = DockGeometry::targetScreen(all, m_prefs.placement(), m_prefs.freeAnchor(),
                                             m_prefs.displayName().value_or(QString()));
    // A negative index means no screen was found; callers have to handle the empty result.
    if (i < 0)
        return std::nullopt;
    return all[i];
}

void DockController::updateLimits()
{
    const std::optional<DockScreen> screen = targetScreen();
    const QSizeF available
        = DockGeometry::availableSize(screen ? std::optional(screen->visible) : std::nullopt);
    if (available != m_availableSize) {
        m_availableSize = available;
        emit availableSizeChanged();
    }
    const std::optional<qreal> scale = DockGeometry::maxScale(available, m_unscaledSize);
    // Without a usable result the previous limit stays in force.
    if (scale && *scale != m_maxScale) {
        m_maxScale = *scale;
        emit maxScaleChanged();
    }
}

void DockController::reposition()
{
    // Comes before the screen check, so the limits are refreshed even when there is no screen to
    // place the panel on.
    updateLimits();
    const std::optional<DockScreen> screen = targetScreen();
    // With no screen, as can happen while displays are being swapped, the panel stays where it is.
    if (!screen)
        return;
    const QPointF origin = DockGeometry::panelOrigin(m_prefs.placement(), *screen,
                                                     m_contentSize, m_prefs.freeAnchor());
    setPanelFrame(QRectF(origin, m_contentSize));
}

void DockController::layoutGlass()
{
    if (m_resizeBorder) {
        // Only a free-form bar is resized from its border.
        m_resizeBorder->setActive(m_prefs.placement() == DockPlacement::freeform);
        m_resizeBorder->setBarInset(barMargin * m_barScale);
    }
    const qreal inset = barMargin * m_barScale;
    // The margin scales with the bar. At scale 2 it is 28 on each side, so content of 600 by 150
    // leaves a bar of 544 by 94 at (28, 28).
    const QRectF bar = QRectF(QPointF(0, 0), m_contentSize).adjusted(inset, inset, -inset, -inset);
    if (m_glassView) {
        // The glass is hidden rather than destroyed for other styles, and its geometry is kept
        // current for when it is shown again.
        m_glassView->setVisible(m_prefs.style() == DockStyle::glass);
        m_glassView->setPosition(bar.topLeft());
        m_glassView->setSize(bar.size());
        m_glassView->setProperty("radius", barCornerRadius * m_barScale);
    }
    // Clicks in the see-through margin go to the windows underneath.
    const QRectF reach = bar.adjusted(-inputReach, -inputReach, inputReach, inputReach);
    // toAlignedRect() rounds outwards, so a partly covered pixel still takes input. An empty area
    // is passed as nullopt rather than as a rectangle.
    m_panel->setInputRect(reach.isEmpty() ? std::nullopt
                                          : std::optional<QRect>(reach.toAlignedRect()));
}

// Auto-hide ------------------------------------------------------------------------------

void DockController::updateAutoHide()
{
    if (m_prefs.autoHide() && !SettingEnums::isFreelyMovable(m_prefs.placement())) {
        // A running timer is left alone, so an unrelated call does not restart the idle time.
        if (m_autoHideTimer)
            return;
        // The old stamp may date from long before auto-hide was turned on, which would make the
        // bar look idle at once.
        m_lastMouseNearBar = now();
        m_autoHideTimer = new QTimer(this);
        m_autoHideTimer->setInterval(autoHideIntervalMs);
        connect(m_autoHideTimer, &QTimer::timeout, this, &DockController::checkAutoHide);
        m_autoHideTimer->start();
    } else {
        // The null pointer is what marks auto-hide as off. The bar is brought back too, because
        // without the timer no later tick would reveal it.
        delete m_autoHideTimer;
        m_autoHideTimer = nullptr;
        setAutoHidden(false);
    }
}

void DockController::checkAutoHide()
{
    // A panel that was ordered out stays that way: the pointer at the screen's edge must not bring
    // it back.
    if (!m_panel->isVisible())
        return;
    DockGeometry::AutoHideInput in;
    in.placement = m_prefs.placement();
    in.isStarted = m_isStarted;
    in.isAutoHidden = m_isAutoHidden;
    in.pointer = m_env.pointer->location();
    in.panelFrame = panelFrame();
    // Each state needs different facts. A hidden bar looks at the pointer against the screen; a
    // visible one must know whether an open popover or a held button means it is in use.
    if (m_isAutoHidden) {
        const std::optional<DockScreen> screen = targetScreen();
        if (screen)
            in.screenFrame = screen->frame;
    } else {
        in.popoverOpen = isPopoverOpen();
        in.buttonDown = m_env.pointer->anyButtonDown();
    }
    in.now = now();
    in.lastMouseNearBar = m_lastMouseNearBar;
    switch (DockGeometry::autoHideStep(in)) {
    case DockGeometry::AutoHideAction::none:
        break;
    case DockGeometry::AutoHideAction::reveal:
        m_panel->orderFront();
        setAutoHidden(false);
        // Restarts the idle time, so a bar just revealed is not hidden again by the next tick.
        m_lastMouseNearBar = now();
        break;
    // The bar counts as in use, so only the time of last use moves forward.
    case DockGeometry::AutoHideAction::stampInUse:
        m_lastMouseNearBar = now();
        break;
    case DockGeometry::AutoHideAction::hide:
        setAutoHidden(true);
        break;
    }
}

bool DockController::isPopoverOpen() const
{
    // A supplied hook takes precedence over the real popover host.
    return m_env.popoverOpen ? m_env.popoverOpen() : PopoverHost::isPopoverOpen();
}

void DockController::setAutoHidden(bool hidden)
{
    // Repeated calls stop here, so a fade already running is not started again.
    if (hidden == m_isAutoHidden)
        return;
    m_isAutoHidden = hidden;
    // A hidden panel is only faded out and its window is still there, so it has to let the mouse
    // through to the windows beneath.
    m_panel->setIgnoresMouseEvents(hidden);
    m_panel->animateAlpha(hidden ? 0 : 1, fadeMs);
    emit isAutoHiddenChanged();
}

// Show and hide --------------------------------------------------------------------------

void DockController::show()
{
    if (!m_isStarted)
        return;
    // Both steps are needed: an ordered-out panel has to come back to the front, and an
    // auto-hidden one is in place but transparent.
    m_panel->orderFront();
    setAutoHidden(false);
    m_lastMouseNearBar = now();
}

void DockController::toggle()
{
    if (!m_isStarted)
        return;
    // An auto-hidden panel still counts as visible to the window system, so the second test makes
    // toggling reveal it instead of ordering it out.
    if (m_panel->isVisible() && !m_isAutoHidden)
        m_panel->orderOut();
    else
        show();
}

// Moving and resizing --------------------------------------------------------------------

void DockController::writeFreeAnchor()
{
    m_prefs.setFreeAnchor(DockGeometry::anchorOf(panelFrame()));
}

void DockController::windowDidMove()
{
    // Moves made by setPanelFrame() are not the user's. Storing them would overwrite the anchor
    // with a position derived from it.
    if (m_isRepositioning || m_panel->position() == m_lastPlacedOrigin)
        return;
    // In the fixed placements the position follows from the screen, so an outside move is not
    // remembered.
    if (SettingEnums::isFreelyMovable(m_prefs.placement()))
        writeFreeAnchor();
}

void DockController::dragMoved()
{
    const QPointF pointer = m_env.pointer->location();
    // The first move fixes the starting point, and each later one is measured from there rather
    // than from the previous step, so rounding cannot add up. A start of (100, 100) with the panel
    // at (40, 900) and the pointer now at (130, 90) gives (70, 890).
    if (!m_dragStart)
        m_dragStart = std::make_pair(pointer, panelFrame().topLeft());
    const QPointF origin = m_dragStart->second + (pointer - m_dragStart->first);
    // Bypasses setPanelFrame(), so windowDidMove() treats this as the user's move and stores the
    // anchor during the drag.
    m_panel->setPosition(QPoint(int(roundHalfAwayFromZero(origin.x())), int(roundHalfAwayFromZero(origin.y()))));
}

void DockController::dragEnded()
{
    // Without the reset, the next drag would be measured from this one's start and the panel would
    // jump.
    m_dragStart.reset();
    writeFreeAnchor();
    // The drag may have ended on another screen with a different amount of room.
    updateLimits();
}

void DockController::resizeMoved()
{
    const QPointF pointer = m_env.pointer->location();
    // The pointer's x and the width are taken once, at the first move, so the width always follows
    // the whole distance travelled.
    if (!m_resizeStart)
        m_resizeStart = std::make_pair(
            pointer.x(), DockGeometry::sideWidthAtDragStart(m_prefs.verticalWidth(), m_unscaledSize));
    // Only the preference is written here; the panel's own size changes when layoutChanged()
    // receives a new one.
    m_prefs.setVerticalWidth(DockGeometry::sideWidth(m_prefs.placement(), m_resizeStart->second,
                                                     m_resizeStart->first, pointer.x(),
                                                     m_barScale));
}

void DockController::resizeEnded()
{
    m_resizeStart.reset();
}

void DockController::resizeFreeform(ResizeEdges edges)
{
    const QPointF pointer = m_env.pointer->location();
    // Pointer and frame are frozen together at the first move. Later calls change the live frame,
    // which therefore cannot serve as the base.
    if (!m_freeformResizeStart)
        m_freeformResizeStart = std::make_pair(pointer, panelFrame());
    const std::optional<DockScreen> screen = targetScreen();
    const QSizeF limit = screen ? screen->visible.size() : DockGeometry::fallbackScreenSize;
    const QRectF frame = DockGeometry::freeformFrame(edges, m_freeformResizeStart->second,
                                                     m_freeformResizeStart->first, pointer, limit);
    // The stored size leaves out barMargin on both sides: a frame of 668 by 198 is saved as 640 by
    // 170.
    m_prefs.setFreeformSize(QSizeF(frame.width() - 28, frame.height() - 28));
    m_prefs.setFreeAnchor(DockGeometry::anchorOf(frame));
    // Recorded at once, so that a later layoutChanged() with the same size does not place the
    // panel a second time.
    if (m_contentSize != frame.size()) {
        m_contentSize = frame.size();
        emit contentSizeChanged();
    }
    // Applies the computed frame directly; reposition() would work out the origin again from the
    // stored anchor.
    setPanelFrame(frame);
    layoutGlass();
}

void DockController::freeformResizeEnded()
{
    m_freeformResizeStart.reset();
    // The limits are not refreshed by the moves themselves, only here once the resize is over.
    updateLimits();
}
