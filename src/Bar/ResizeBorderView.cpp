/*
 * Works out from the pointer position which edges of the bar are meant, shows the matching cursor
 * and passes drags on to the controller. A press fixes m_dragEdges; while that is set, hovering
 * leaves the cursor alone and moves go to resizeFreeform. Release and a lost grab both end in
 * endDrag. Two flags record whether the item's own cursor and the application's override cursor
 * are set, so each is undone only if it was set here.
 */
#include "Bar/ResizeBorderView.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "Bar/DockController.h"

ResizeBorderView::ResizeBorderView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void ResizeBorderView::setActive(bool active)
{
    m_isActive = active;
    if (!active) {
        m_dragEdges = {};
        clearResizeCursor();
    }
}

ResizeEdges ResizeBorderView::edgesAt(const QRectF &r, QPointF p)
{
    const QRectF reach = r.adjusted(-outsideReach, -outsideReach, outsideReach, outsideReach);
    if (!reach.contains(p))
        return {};

    ResizeEdges side;
    if (p.x() < r.left() + cornerBand)
        side = ResizeEdge::left;
    else if (p.x() > r.right() - cornerBand)
        side = ResizeEdge::right;

    // For a bar from (0, 0) to (200, 100), the point (10, 97) is in a corner zone and in the
    // bottom band, giving left and bottom. The point (10, 90) is in the corner zone but in no
    // band, so it gives nothing and the click goes through.
    const bool inBand = p.x() < r.left() + band || p.x() > r.right() - band
                        || p.y() < r.top() + band || p.y() > r.bottom() - band;
    // y grows downwards here: the bottom corners are near the largest y.
    if (p.y() > r.bottom() - cornerBand && side)
        return inBand ? (side | ResizeEdge::bottom) : ResizeEdges();
    if (p.y() < r.top() + cornerBand && side)
        return inBand ? (side | ResizeEdge::top) : ResizeEdges();

    // Away from the corners only the narrow band counts: (3, 50) gives left, while (-5, 50) was
    // already turned away as more than 4 outside.
    ResizeEdges edges;
    if (p.x() < r.left() + band)
        edges |= ResizeEdge::left;
    if (p.x() > r.right() - band)
        edges |= ResizeEdge::right;
    if (p.y() > r.bottom() - band)
        edges |= ResizeEdge::bottom;
    if (p.y() < r.top() + band)
        edges |= ResizeEdge::top;
    return edges;
}

ResizeEdges ResizeBorderView::edges(QPointF p) const
{
    // A view of 300 by 100 with an inset of 14 has its bar from (14, 14) to (286, 86).
    const QRectF bar = QRectF(0, 0, width(), height())
                           .adjusted(m_barInset, m_barInset, -m_barInset, -m_barInset);
    return edgesAt(bar, p);
}

Qt::CursorShape ResizeBorderView::cursorFor(ResizeEdges e)
{
    using E = ResizeEdge;
    if (e == E::left || e == E::right)
        return Qt::SizeHorCursor;
    if (e == E::top || e == E::bottom)
        return Qt::SizeVerCursor;
    if (e == (E::top | E::left) || e == (E::bottom | E::right))
        return Qt::SizeFDiagCursor;
    if (e == (E::top | E::right) || e == (E::bottom | E::left))
        return Qt::SizeBDiagCursor;
    return Qt::SizeHorCursor;
}

bool ResizeBorderView::contains(const QPointF &point) const
{
    // Transparent to the pointer except over an edge or corner zone.
    return m_isActive && edges(point);
}

DockController &ResizeBorderView::controller() const
{
    return m_controller ? *m_controller : DockController::shared();
}

void ResizeBorderView::showResizeCursor(ResizeEdges e)
{
    setCursor(cursorFor(e));
    m_showingResizeCursor = true;
}

void ResizeBorderView::clearResizeCursor()
{
    // Override cursors form a stack shared by the application; without the flag this could pop one
    // that was set elsewhere.
    if (m_overrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    if (m_showingResizeCursor) {
        unsetCursor();
        m_showingResizeCursor = false;
    }
}

void ResizeBorderView::updateHoverCursor(QPointF p)
{
    if (m_dragEdges)
        return;
    const ResizeEdges e = m_isActive ? edges(p) : ResizeEdges();
    if (e)
        showResizeCursor(e);
    else
        clearResizeCursor();
}

void ResizeBorderView::hoverEnterEvent(QHoverEvent *event)
{
    updateHoverCursor(event->position());
}

void ResizeBorderView::hoverMoveEvent(QHoverEvent *event)
{
    updateHoverCursor(event->position());
}

void ResizeBorderView::hoverLeaveEvent(QHoverEvent *)
{
    if (!m_dragEdges)
        clearResizeCursor();
}

void ResizeBorderView::mousePressEvent(QMouseEvent *event)
{
    // Chosen once for the whole drag, however far the pointer moves from these edges.
    m_dragEdges = m_isActive ? edges(event->position()) : ResizeEdges();
    if (!m_dragEdges) {
        event->ignore();
        return;
    }
    // The cursor stays with the drag even where the pointer leaves the zone.
    showResizeCursor(m_dragEdges);
    QGuiApplication::setOverrideCursor(QCursor(cursorFor(m_dragEdges)));
    m_overrideCursor = true;
    event->accept();
}

void ResizeBorderView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragEdges)
        return;
    event->accept();
    controller().resizeFreeform(m_dragEdges);
}

void ResizeBorderView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    endDrag();
}

void ResizeBorderView::mouseUngrabEvent()
{
    endDrag();
}

void ResizeBorderView::endDrag()
{
    if (!m_dragEdges)
        return;
    // Cleared before the controller is told, so an ungrab that follows the release returns early
    // and the drag is ended once.
    m_dragEdges = {};
    if (m_overrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    controller().freeformResizeEnded();
}
