/*
 * Works out where the bar sits, how far it may grow, when it fades and how its strip scrolls, from
 * plain values passed in. Nothing is kept between calls: the caller holds the drag's starting
 * values, the time of last use and the strip offset, and passes them in again. Resizes are
 * computed from where the drag began, not from the previous step, so rounding and clamping don't
 * build up. For the free placements anchorOf and panelOrigin mirror each other, one taking the
 * bottom-centre point from a frame and the other rebuilding the corner from it.
 */
#include "Bar/DockGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "SettingEnums.h"
#include "Platform/Rounding.h"

namespace DockGeometry {

QSizeF availableSize(const std::optional<QRectF> &visibleFrame)
{
    // The margin comes off once per dimension, not once per side: the 1440 x 900 fallback leaves
    // 1424 x 884.
    const QSizeF visible = visibleFrame ? visibleFrame->size() : fallbackScreenSize;
    return {visible.width() - limitMargin, visible.height() - limitMargin};
}

std::optional<qreal> maxScale(QSizeF available, QSizeF unscaledSize)
{
    // Guards the divisions below; written as a negated test so that a NaN size is turned away too.
    if (!(unscaledSize.width() > 0 && unscaledSize.height() > 0))
        return std::nullopt;
    const qreal fit = std::min(available.width() / unscaledSize.width(),
                               available.height() / unscaledSize.height());
    // Rounding up could make the bar overflow. A 1000 x 100 bar in 1424 x 884 fits at 1.424, which
    // becomes 1.42.
    return std::floor(fit * 100) / 100;
}

int targetScreen(const QList<DockScreen> &screens, DockPlacement placement,
                 const std::optional<QPointF> &freeAnchor, const QString &displayName)
{
    if (SettingEnums::isFreelyMovable(placement) && freeAnchor) {
        for (int i = 0; i < screens.size(); ++i) {
            // A closed containment test: the anchor of a bar resting on the screen's bottom
            // edge lies on that edge.
            const QRectF &f = screens[i].frame;
            // Adjoining screens share an edge under this test, so a point on it goes to the screen
            // listed first.
            if (freeAnchor->x() >= f.left() && freeAnchor->x() <= f.right()
                && freeAnchor->y() >= f.top() && freeAnchor->y() <= f.bottom())
                return i;
        }
    }
    // Also reached when the anchor lies on no screen. A name that matches none falls through to
    // the first screen.
    if (!displayName.isEmpty()) {
        for (int i = 0; i < screens.size(); ++i)
            if (screens[i].name == displayName)
                return i;
    }
    return screens.isEmpty() ? -1 : 0;
}

QPointF panelOrigin(DockPlacement placement, const DockScreen &screen, QSizeF contentSize,
                    const std::optional<QPointF> &freeAnchor)
{
    const QRectF &v = screen.visible;
    const QRectF &f = screen.frame;
    const qreal w = contentSize.width();
    const qreal h = contentSize.height();
    switch (placement) {
    case DockPlacement::aboveDock:
        return {v.center().x() - w / 2, v.bottom() - h};
    case DockPlacement::bottomEdge:
        return {f.center().x() - w / 2, f.bottom() - h};
    case DockPlacement::top:
        return {v.center().x() - w / 2, v.top()};
    case DockPlacement::left:
        return {v.left(), v.center().y() - h / 2};
    case DockPlacement::right:
        return {v.right() - w, v.center().y() - h / 2};
    case DockPlacement::free:
    case DockPlacement::freeform: {
        // Without an anchor the bar lands where aboveDock puts it. In the clamp below the right
        // edge wins: a 1200 wide bar on a visible frame from 0 to 1000 gets x = -200.
        const QPointF anchor = freeAnchor.value_or(QPointF(v.center().x(), v.bottom()));
        // Pulled inside the visible frame sideways only; the height is kept as stored.
        const qreal x = std::min(std::max(anchor.x() - w / 2, v.left()), v.right() - w);
        return {x, anchor.y() - h};
    }
    }
    return v.topLeft();
}

QPointF anchorOf(const QRectF &panelFrame)
{
    return {panelFrame.center().x(), panelFrame.bottom()};
}

bool revealZoneContains(DockPlacement placement, const std::optional<QRectF> &screenFrame,
                        const QRectF &panelFrame, QPointF p)
{
    if (!screenFrame)
        return false;
    // The whole screen's edge counts here, not the visible frame's, so the pointer must come
    // within 2 of the real edge.
    const QRectF &s = *screenFrame;
    const QRectF &b = panelFrame;
    const bool inSpanX = p.x() >= b.left() && p.x() <= b.right();
    const bool inSpanY = p.y() >= b.top() && p.y() <= b.bottom();
    switch (placement) {
    case DockPlacement::top:
        return p.y() <= s.top() + 2 && inSpanX;
    case DockPlacement::left:
        return p.x() <= s.left() + 2 && inSpanY;
    case DockPlacement::right:
        return p.x() >= s.right() - 2 && inSpanY;
    case DockPlacement::aboveDock:
    case DockPlacement::bottomEdge:
        return p.y() >= s.bottom() - 2 && inSpanX;
    case DockPlacement::free:
    case DockPlacement::freeform:
        return false;
    }
    return false;
}

AutoHideAction autoHideStep(const AutoHideInput &in)
{
    if (in.isAutoHidden) {
        if (in.isStarted
            && revealZoneContains(in.placement, in.screenFrame, in.panelFrame, in.pointer))
            return AutoHideAction::reveal;
        return AutoHideAction::none;
    }
    // Leaving the bar by up to 12 still counts as using it.
    const QRectF nearBar = in.panelFrame.adjusted(-12, -12, 12, 12);
    const bool inUse = nearBar.contains(in.pointer) || in.popoverOpen || in.buttonDown;
    if (inUse)
        return AutoHideAction::stampInUse;
    // The wait runs from the last stamp: at 1000 ms nothing happens, at 1001 the bar hides. An
    // invalid time makes msecsTo return 0, so the bar stays.
    if (in.lastMouseNearBar.msecsTo(in.now) > 1000)
        return AutoHideAction::hide;
    return AutoHideAction::none;
}

std::optional<qreal> scrolledOffset(const ScrollInput &in)
{
    if (!(in.maxOffset > 0))
        return std::nullopt;
    qreal delta;
    if (SettingEnums::isVertical(in.placement))
        delta = in.delta.y();
    else
        delta = std::abs(in.delta.x()) > std::abs(in.delta.y()) ? in.delta.x() : in.delta.y();
    if (!in.precise)
        delta *= 12;
    delta /= std::max<qreal>(0.1, in.barScale);
    // Positive deltas lead back to the start. Two notches at scale 1.5 give 2 * 12 / 1.5 = 16,
    // taking offset 50 to 34.
    return std::min(in.maxOffset, std::max<qreal>(0, in.offset - delta));
}

qreal sideWidthAtDragStart(const std::optional<qreal> &verticalWidth, QSizeF unscaledSize)
{
    if (verticalWidth)
        return *verticalWidth;
    // Applies only while no width is stored: a measured 300 gives 256, while 200 would give 156
    // and is raised to 180.
    return std::max<qreal>(minSideWidth, unscaledSize.width() - 28 - 16);
}

qreal sideWidth(DockPlacement placement, qreal startWidth, qreal startX, qreal pointerX,
                qreal barScale)
{
    // Dragging a right-hand bar's inner edge to the left widens it.
    const qreal direction = placement == DockPlacement::right ? -1 : 1;
    // Pointer travel is in screen units and the width is unscaled, hence the division. A
    // right-hand bar of 300 at scale 1.5, dragged 60 to the left, becomes 340.
    const qreal width
        = startWidth + (pointerX - startX) * direction / std::max<qreal>(0.1, barScale);
    return roundHalfAwayFromZero(std::clamp(width, minSideWidth, maxSideWidth));
}

QRectF freeformFrame(ResizeEdges edges, const QRectF &startFrame, QPointF startPointer,
                     QPointF pointer, QSizeF limit)
{
    const qreal dx = pointer.x() - startPointer.x();
    const qreal dy = pointer.y() - startPointer.y();
    qreal width = startFrame.width();
    qreal height = startFrame.height();
    if (edges & ResizeEdge::right)
        width += dx;
    if (edges & ResizeEdge::left)
        width -= dx;
    // Screen y grows downwards: pulling the top edge up (dy < 0) makes the box taller.
    if (edges & ResizeEdge::top)
        height -= dy;
    if (edges & ResizeEdge::bottom)
        height += dy;
    // The limit is applied last, so it beats the minimum on a very small screen.
    width = roundHalfAwayFromZero(std::min(limit.width(), std::max(minFreeformSize.width(), width)));
    height = roundHalfAwayFromZero(
        std::min(limit.height(), std::max(minFreeformSize.height(), height)));
    // Placed from the clamped size, so the opposite edge holds still even at the minimum. With
    // left 100 and width 300, pulling the left edge 200 inwards stops at width 168 and x = 232.
    const qreal x = (edges & ResizeEdge::left) ? startFrame.right() - width : startFrame.left();
    const qreal y = (edges & ResizeEdge::top) ? startFrame.bottom() - height : startFrame.top();
    return {x, y, width, height};
}

} // namespace DockGeometry
