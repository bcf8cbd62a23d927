#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

#include "Bar/ResizeEdges.h"
#include "Enums.h"

// One screen as the bar sees it, in Qt's global coordinates (y grows downwards).
struct DockScreen
{
    QString name;   // the name the display setting stores
    QRectF frame;   // the whole screen
    QRectF visible; // the part not taken by panels and docks of the desktop
};

// The bar panel's geometry, as pure functions so that every rule can be checked with plain
// numbers. All rectangles and points are in Qt's global coordinates: "above the Dock" is the
// bottom of the available area, the anchor of a free bar is its bottom-centre point.
namespace DockGeometry {

// Used wherever there is no screen at all.
inline constexpr QSizeF fallbackScreenSize{1440, 900};
// The margin around the visible frame that the bar's limits keep free.
inline constexpr qreal limitMargin = 16;

// The usable size for the bar: the visible frame less the margin in each dimension.
QSizeF availableSize(const std::optional<QRectF> &visibleFrame);

// The largest scale at which a bar of the unscaled size fits, floored to hundredths; nothing
// while the bar has not been measured.
std::optional<qreal> maxScale(QSizeF available, QSizeF unscaledSize);

// The screen that holds the bar: the one under a stored free anchor (free placements only),
// else the one named by the display setting, else the first. -1 when there is no screen.
int targetScreen(const QList<DockScreen> &screens, DockPlacement placement,
                 const std::optional<QPointF> &freeAnchor, const QString &displayName);

// The panel's top-left corner for a placement on a screen.
QPointF panelOrigin(DockPlacement placement, const DockScreen &screen, QSizeF contentSize,
                    const std::optional<QPointF> &freeAnchor);

// The point stored as the free anchor for a panel frame: its bottom-centre.
QPointF anchorOf(const QRectF &panelFrame);

// Whether a pointer at p should bring back a bar faded by auto-hide: a thin strip along the
// screen edge the bar sits on, within the bar's span. Never in the free placements.
bool revealZoneContains(DockPlacement placement, const std::optional<QRectF> &screenFrame,
                        const QRectF &panelFrame, QPointF p);

// One tick of the auto-hide poll.
struct AutoHideInput
{
    DockPlacement placement = DockPlacement::aboveDock;
    bool isStarted = false;
    bool isAutoHidden = false;
    QPointF pointer;
    QRectF panelFrame;
    std::optional<QRectF> screenFrame;
    bool popoverOpen = false;
    bool buttonDown = false;
    QDateTime now;
    QDateTime lastMouseNearBar;
};
enum class AutoHideAction { none, reveal, stampInUse, hide };
AutoHideAction autoHideStep(const AutoHideInput &in);

// The strip's new offset for one wheel event, or nothing when the event is not the bar's to
// take (nothing to scroll).
struct ScrollInput
{
    DockPlacement placement = DockPlacement::aboveDock;
    QPointF delta;        // horizontal and vertical, positive towards the start of the strip
    bool precise = false; // touchpad pixels rather than wheel notches
    qreal barScale = 1;
    qreal offset = 0;
    qreal maxOffset = 0;
};
std::optional<qreal> scrolledOffset(const ScrollInput &in);

// Side bars: the width a drag starts from, and the width for the pointer's travel.
inline constexpr qreal minSideWidth = 180;
inline constexpr qreal maxSideWidth = 1200;
qreal sideWidthAtDragStart(const std::optional<qreal> &verticalWidth, QSizeF unscaledSize);
qreal sideWidth(DockPlacement placement, qreal startWidth, qreal startX, qreal pointerX,
                qreal barScale);

// The free-form box's new frame for an edge or corner drag: the opposite edges stay put and
// the size stays within the minimum and the screen's visible size.
inline constexpr QSizeF minFreeformSize{168, 100};
QRectF freeformFrame(ResizeEdges edges, const QRectF &startFrame, QPointF startPointer,
                     QPointF pointer, QSizeF limit);

} // namespace DockGeometry
