/*
 * Checks which edges of the bar a pointer position grabs, which cursor an edge or corner shows,
 * and when the border view accepts the pointer. The first two are static functions, one of a
 * rectangle and a point, the other of a set of edges. The view adds state to this: an active flag,
 * and an inset that says where the bar lies inside it.
 */
#include <gtest/gtest.h>

#include "Bar/ResizeBorderView.h"

namespace {

using E = ResizeEdge;

// The bar's rectangle inside a 700 × 300 panel with the default 14-point inset.
const QRectF bar(14, 14, 672, 272);

} // namespace

TEST(ResizeBorder, EdgesAtPoints)
{
    struct Case
    {
        QPointF p;
        ResizeEdges edges;
        const char *what;
    };
    const qreal midY = bar.center().y();
    const qreal midX = bar.center().x();
    // The distances bracket the limits without fixing them. The band covers 3 inside the edge but
    // not 10, and 3 outside but not 5; the corner zone still holds at 12 along the edge and has
    // ended at 20.
    const Case cases[] = {
        {{bar.left() + 3, midY}, E::left, "3 inside the left edge"},
        {{bar.left() + 10, midY}, {}, "10 inside the left edge"},
        {{bar.left() - 3, midY}, E::left, "3 outside, in the margin"},
        {{bar.left() - 5, midY}, {}, "5 outside"},
        {{bar.right() - 3, midY}, E::right, "right edge"},
        {{midX, bar.top() + 2}, E::top, "top edge (top as seen on screen)"},
        {{midX, bar.bottom() - 2}, E::bottom, "bottom edge"},
        {{bar.left() + 3, bar.bottom() - 12}, E::left | E::bottom, "corner zone, left band"},
        {{bar.left() + 12, bar.bottom() - 3}, E::left | E::bottom, "corner zone, bottom band"},
        {{bar.right() - 12, bar.top() + 3}, E::right | E::top, "top-right corner"},
        {{bar.left() + 12, bar.top() + 12}, {}, "corner zone, deeper than the band"},
        {{bar.left() + 3, bar.top() + 20}, E::left, "past the corner zone: the edge alone"},
        {{midX, midY}, {}, "the middle"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResizeBorderView::edgesAt(bar, c.p), c.edges) << c.what;
}

TEST(ResizeBorder, CursorsAndActivity)
{
    EXPECT_EQ(ResizeBorderView::cursorFor(E::left), Qt::SizeHorCursor);
    EXPECT_EQ(ResizeBorderView::cursorFor(E::bottom), Qt::SizeVerCursor);
    EXPECT_EQ(ResizeBorderView::cursorFor(E::top | E::left), Qt::SizeFDiagCursor);
    EXPECT_EQ(ResizeBorderView::cursorFor(E::bottom | E::right), Qt::SizeFDiagCursor);
    EXPECT_EQ(ResizeBorderView::cursorFor(E::top | E::right), Qt::SizeBDiagCursor);
    EXPECT_EQ(ResizeBorderView::cursorFor(E::left | E::right), Qt::SizeHorCursor);

    // Inactive (any placement but free-form) it takes no point at all.
    ResizeBorderView view;
    view.setSize(QSizeF(700, 300));
    const QPointF onEdge(bar.left() + 3, bar.center().y());
    EXPECT_FALSE(view.contains(onEdge));
    view.setActive(true);
    EXPECT_TRUE(view.contains(onEdge));
    EXPECT_FALSE(view.contains(bar.center()));
    // The inset follows the bar's scale.
    view.setBarInset(28);
    // The bar's left edge is now at x = 28, so the old point at 17 is 11 outside it, while 31 is 3
    // inside.
    EXPECT_FALSE(view.contains(onEdge));
    EXPECT_TRUE(view.contains(QPointF(28 + 3, 150)));
}
