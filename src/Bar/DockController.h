#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "Bar/DockGeometry.h"
#include "Bar/ResizeEdges.h"
#include "Preferences.h"
#include "Support/BarVisibility.h"

class DockPanel;
class PointerSource;
class QJSEngine;
class QQmlEngine;
class QQuickItem;
class QScreen;
class QTimer;
class ResizeBorderView;

// What the bar controller takes from the desktop; the real ones where left empty.
struct DockControllerEnvironment
{
    std::function<QList<DockScreen>()> screens;
    PointerSource *pointer = nullptr;
    std::function<QDateTime()> now;
    // Whether a widget popover is open (the bar must not fade then).
    std::function<bool()> popoverOpen;
};

// Owns the bar's panel: hosts the bar view in it, sizes the panel to what the view reports,
// places it for the chosen placement and screen, publishes the limits the view and the
// settings read back, fades the bar for auto-hide, scrolls the bar's strip with the wheel and
// carries out the moves and resizes the view's handles ask for.
//
// QML: the singleton `DockController`, the same object as DockController::shared().
class DockController : public QObject, public BarGeometryProvider, public BarVisibility
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Usable size of the bar's screen: its visible frame less 16 in each dimension.
    Q_PROPERTY(QSizeF availableSize READ availableSize NOTIFY availableSizeChanged)
    // Largest bar scale at which the unscaled bar still fits availableSize.
    Q_PROPERTY(qreal maxScale READ maxScale NOTIFY maxScaleChanged)
    // The bar's last reported size divided by its scale.
    Q_PROPERTY(QSizeF unscaledSize READ unscaledSize NOTIFY unscaledSizeChanged)
    // The panel's size: the bar's reported size on screen.
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY contentSizeChanged)
    Q_PROPERTY(qreal barScale READ barScale NOTIFY barScaleChanged)
    Q_PROPERTY(bool isStarted READ isStarted NOTIFY isStartedChanged)
    Q_PROPERTY(bool isAutoHidden READ isAutoHidden NOTIFY isAutoHiddenChanged)
    // The bar's window (the bar's "Hide Tamsel" item calls its hide()).
    Q_PROPERTY(QQuickWindow *panel READ panelWindow CONSTANT)

public:
    using Environment = DockControllerEnvironment;

    static DockController &shared();
    static DockController *create(QQmlEngine *, QJSEngine *);

    // Not default-constructible on purpose: QML would make its own instance otherwise.
    explicit DockController(Environment environment, Preferences *prefs = nullptr,
                            QObject *parent = nullptr);
    ~DockController() override;

    QSizeF availableSize() const { return m_availableSize; }
    qreal maxScale() const { return m_maxScale; }
    QSizeF unscaledSize() const { return m_unscaledSize; }
    QSizeF contentSize() const { return m_contentSize; }
    qreal barScale() const { return m_barScale; }
    bool isStarted() const { return m_isStarted; }
    bool isAutoHidden() const { return m_isAutoHidden; }
    DockPanel *panel() const { return m_panel.get(); }
    QQuickWindow *panelWindow() const;
    ResizeBorderView *resizeBorder() const { return m_resizeBorder; }
    QQuickItem *glassView() const { return m_glassView; }
    QQuickItem *barView() const { return m_barView; }
    QQmlEngine *engine() const { return m_engine.get(); }

    // Builds the panel's content, subscribes to the settings and screens, places and shows
    // the panel. Called once at launch.
    Q_INVOKABLE void start();
    // The bar view's report: its size on screen (already scaled) and the scale.
    Q_INVOKABLE void layoutChanged(QSizeF size, qreal scale);
    // Recomputes the limits and places the panel on its screen.
    Q_INVOKABLE void reposition() override;
    // Hides the bar when it is shown and not faded, otherwise shows it.
    Q_INVOKABLE void toggle() override;
    // Brings the bar forward and ends an auto-hide fade.
    Q_INVOKABLE void show() override;

    // Moving the bar by its grip or background (free placements).
    Q_INVOKABLE void dragMoved();
    Q_INVOKABLE void dragEnded();
    // Dragging a side bar's width handle.
    Q_INVOKABLE void resizeMoved();
    Q_INVOKABLE void resizeEnded();
    // One step of an edge or corner drag of the free-form box.
    void resizeFreeform(ResizeEdges edges);
    Q_INVOKABLE void resizeFreeform(int edges) { resizeFreeform(ResizeEdges(edges)); }
    // The end of that drag (the resize border's mouse-up).
    void freeformResizeEnded();

    // One wheel event over the bar; true when it scrolled the strip (the event is then used).
    Q_INVOKABLE bool scroll(QPointF delta, bool precise);

    void updateLimits();
    std::optional<DockScreen> targetScreen() const;
    void layoutGlass();
    void updateAutoHide();
    void checkAutoHide();
    bool isPopoverOpen() const;
    void setAutoHidden(bool hidden);
    bool isAutoHidePolling() const { return m_autoHideTimer != nullptr; }
    // The panel has moved (by the user or the window manager, not by us).
    void windowDidMove();

    static constexpr int autoHideIntervalMs = 150;
    static constexpr int fadeMs = 180;

signals:
    void availableSizeChanged();
    void maxScaleChanged();
    void unscaledSizeChanged();
    void contentSizeChanged();
    void barScaleChanged();
    void isStartedChanged();
    void isAutoHiddenChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<DockScreen> screens() const;
    QDateTime now() const;
    QRectF panelFrame() const;
    void setPanelFrame(const QRectF &frame);
    void writeFreeAnchor();
    void buildContent();
    void sizeContent();
    void watchScreen(QScreen *screen);

    Environment m_env;
    Preferences &m_prefs;

    QSizeF m_availableSize{1440, 900};
    qreal m_maxScale = 1.3;
    QSizeF m_unscaledSize{0, 0};
    std::unique_ptr<DockPanel> m_panel;
    QQuickItem *m_glassView = nullptr;
    ResizeBorderView *m_resizeBorder = nullptr;
    QQuickItem *m_barView = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    QSizeF m_contentSize{600, 100};
    qreal m_barScale = 1.0;
    bool m_isRepositioning = false;
    std::optional<std::pair<QPointF, QPointF>> m_dragStart;
    QList<QMetaObject::Connection> m_cancellables;
    bool m_isStarted = false;
    QTimer *m_autoHideTimer = nullptr;
    bool m_isAutoHidden = false;
    QDateTime m_lastMouseNearBar;
    std::optional<std::pair<qreal, qreal>> m_resizeStart;
    std::optional<std::pair<QPointF, QRectF>> m_freeformResizeStart;
    QPoint m_lastPlacedOrigin;
};
