#pragma once

#include <QCursor>
#include <QQuickItem>
#include <QRectF>

#include "Bar/ResizeEdges.h"

class DockController;

// A transparent layer over the whole panel that, in the free-form placement, catches drags on
// the bar's edges and corners, shows the matching resize cursors and lets every other click
// through to the bar underneath. The controller computes the new frame.
class ResizeBorderView : public QQuickItem
{
    Q_OBJECT
public:
    explicit ResizeBorderView(QQuickItem *parent = nullptr);

    // Inset of the bar's visible rectangle inside this view.
    qreal barInset() const { return m_barInset; }
    void setBarInset(qreal inset) { m_barInset = inset; }
    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    ResizeEdges dragEdges() const { return m_dragEdges; }
    bool showingResizeCursor() const { return m_showingResizeCursor; }

    static constexpr qreal band = 7;        // edge band inside the bar's rectangle
    static constexpr qreal cornerBand = 16; // corner zone along each edge
    static constexpr qreal outsideReach = 4;

    // Which edges a point touches, for the bar's visible rectangle barRect.
    static ResizeEdges edgesAt(const QRectF &barRect, QPointF p);
    ResizeEdges edges(QPointF p) const;
    static Qt::CursorShape cursorFor(ResizeEdges edges);

    // Tests and the panel: the controller the drags go to (the shared one by default).
    void setController(DockController *controller) { m_controller = controller; }

    bool contains(const QPointF &point) const override;

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    DockController &controller() const;
    void updateHoverCursor(QPointF p);
    void showResizeCursor(ResizeEdges edges);
    void clearResizeCursor();
    void endDrag();

    qreal m_barInset = 14;
    bool m_isActive = false;
    ResizeEdges m_dragEdges;
    bool m_showingResizeCursor = false;
    bool m_overrideCursor = false;
    DockController *m_controller = nullptr;
};
