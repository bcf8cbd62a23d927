#include <gtest/gtest.h>

#include "Bar/DockGeometry.h"

using namespace DockGeometry;
using P = DockPlacement;

namespace {

// A 1440 × 900 screen with a 25-point panel on top and a 75-point dock at the bottom.
const DockScreen laptop{QStringLiteral("eDP-1"), QRectF(0, 0, 1440, 900), QRectF(0, 25, 1440, 800)};
// A second screen to the right of it, without panels.
const DockScreen external{QStringLiteral("HDMI-1"), QRectF(1440, -100, 1920, 1080),
                          QRectF(1440, -100, 1920, 1080)};

} // namespace

TEST(DockGeometry, LimitsFromVisibleFrameAndBarSize)
{
    const QSizeF available = availableSize(QRectF(0, 0, 1440, 875));
    EXPECT_EQ(available, QSizeF(1424, 859));
    EXPECT_DOUBLE_EQ(*maxScale(available, QSizeF(1000, 80)), 1.42); // 1.424 floored
    // Height-bound bars take the smaller ratio.
    EXPECT_DOUBLE_EQ(*maxScale(QSizeF(1000, 100), QSizeF(100, 300)), 0.33);
    // Without a screen the fallback is 1440 × 900 less the margin; unmeasured bars give none.
    EXPECT_EQ(availableSize(std::nullopt), QSizeF(1424, 884));
    EXPECT_FALSE(maxScale(available, QSizeF(0, 80)));
    EXPECT_FALSE(maxScale(available, QSizeF(1000, 0)));
}

TEST(DockGeometry, OriginPerPlacement)
{
    struct Case
    {
        P placement;
        std::optional<QPointF> anchor;
        QPointF origin;
        const char *meaning;
    };
    const QSizeF size(600, 100);
    const Case cases[] = {
        {P::aboveDock, {}, {420, 725}, "centred, bottom on the dock's top"},
        {P::bottomEdge, {}, {420, 800}, "centred, bottom on the screen's bottom"},
        {P::top, {}, {420, 25}, "centred, under the top panel"},
        {P::left, {}, {0, 375}, "left edge, centred in the visible height"},
        {P::right, {}, {840, 375}, "right edge, centred in the visible height"},
        {P::free, {}, {420, 725}, "no anchor: where aboveDock would be"},
        {P::freeform, QPointF(700, 500), {400, 400}, "bottom-centre on the anchor"},
        {P::free, QPointF(100, 500), {0, 400}, "pulled right into the visible frame"},
        {P::free, QPointF(1400, 880), {840, 780}, "pulled left; height kept as stored"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(panelOrigin(c.placement, laptop, size, c.anchor), c.origin) << c.meaning;

    // On a screen that does not start at the origin.
    EXPECT_EQ(panelOrigin(P::aboveDock, external, size, {}), QPointF(1440 + 660, 880));
    EXPECT_EQ(panelOrigin(P::top, external, size, {}), QPointF(1440 + 660, -100));
}

TEST(DockGeometry, AnchorIsBottomCentreAndRestoresTheFrame)
{
    const QRectF frame(300, 200, 600, 100);
    EXPECT_EQ(anchorOf(frame), QPointF(600, 300));
    EXPECT_EQ(panelOrigin(P::free, laptop, frame.size(), anchorOf(frame)), frame.topLeft());
}

TEST(DockGeometry, TargetScreen)
{
    const QList<DockScreen> both{laptop, external};
    const QPointF onExternal(2000, 500);
    const QPointF nowhere(-5000, 0);
    EXPECT_EQ(targetScreen(both, P::free, onExternal, {}), 1);
    EXPECT_EQ(targetScreen(both, P::freeform, onExternal, QStringLiteral("eDP-1")), 1);
    // The anchor only counts for the free placements.
    EXPECT_EQ(targetScreen(both, P::aboveDock, onExternal, {}), 0);
    EXPECT_EQ(targetScreen(both, P::top, {}, QStringLiteral("HDMI-1")), 1);
    // An anchor on no screen falls back to the named screen, then to the first.
    EXPECT_EQ(targetScreen(both, P::free, nowhere, QStringLiteral("HDMI-1")), 1);
    EXPECT_EQ(targetScreen(both, P::free, nowhere, QStringLiteral("gone")), 0);
    // A bar resting on the bottom edge has its anchor on that edge.
    EXPECT_EQ(targetScreen(both, P::free, QPointF(2000, 980), {}), 1);
    EXPECT_EQ(targetScreen({}, P::top, {}, {}), -1);
}

TEST(DockGeometry, RevealZoneIsTheScreenEdgeWithinTheBarsSpan)
{
    struct Case
    {
        P placement;
        QRectF panel;
        QPointF p;
        bool reveals;
    };
    const QRectF bottom(420, 800, 600, 100);
    const QRectF top(420, 0, 600, 100);
    const QRectF left(0, 375, 200, 150);
    const QRectF right(1240, 375, 200, 150);
    const Case cases[] = {
        {P::bottomEdge, bottom, {700, 899}, true},
        {P::aboveDock, bottom, {700, 898}, true},
        {P::aboveDock, bottom, {700, 897}, false}, // 3 points above the bottom
        {P::aboveDock, bottom, {300, 899}, false}, // outside the bar's span
        {P::top, top, {700, 2}, true},
        {P::top, top, {700, 3}, false},
        {P::top, top, {1100, 0}, false},
        {P::left, left, {2, 400}, true},
        {P::left, left, {2, 600}, false},
        {P::right, right, {1438, 400}, true},
        {P::right, right, {1437, 400}, false},
        {P::free, bottom, {700, 899}, false},
        {P::freeform, bottom, {700, 899}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(revealZoneContains(c.placement, laptop.frame, c.panel, c.p), c.reveals)
            << int(c.placement) << " at " << c.p.x() << "," << c.p.y();
    EXPECT_FALSE(revealZoneContains(P::aboveDock, std::nullopt, bottom, {700, 899}));
}

TEST(DockGeometry, AutoHideStep)
{
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    AutoHideInput base;
    base.placement = P::aboveDock;
    base.isStarted = true;
    base.panelFrame = QRectF(420, 800, 600, 100);
    base.screenFrame = laptop.frame;
    base.pointer = {100, 100}; // far from the bar
    base.lastMouseNearBar = t0;
    base.now = t0.addMSecs(1100);

    using A = AutoHideAction;
    struct Case
    {
        const char *what;
        std::function<void(AutoHideInput &)> change;
        A action;
    };
    const Case cases[] = {
        {"away for more than a second", [](AutoHideInput &) {}, A::hide},
        {"away for less than a second",
         [&](AutoHideInput &in) { in.now = t0.addMSecs(900); }, A::none},
        {"pointer within 12 points of the bar",
         [](AutoHideInput &in) { in.pointer = {410, 790}; }, A::stampInUse},
        {"pointer 13 points away", [](AutoHideInput &in) { in.pointer = {407, 790}; }, A::hide},
        {"a popover is open", [](AutoHideInput &in) { in.popoverOpen = true; }, A::stampInUse},
        {"a button is held", [](AutoHideInput &in) { in.buttonDown = true; }, A::stampInUse},
        {"faded, pointer in the reveal strip",
         [](AutoHideInput &in) {
             in.isAutoHidden = true;
             in.pointer = {700, 899};
         },
         A::reveal},
        {"faded, pointer elsewhere",
         [](AutoHideInput &in) {
             in.isAutoHidden = true;
             in.pointer = {700, 880};
         },
         A::none},
        {"faded before start",
         [](AutoHideInput &in) {
             in.isAutoHidden = true;
             in.isStarted = false;
             in.pointer = {700, 899};
         },
         A::none},
    };
    for (const Case &c : cases) {
        AutoHideInput in = base;
        c.change(in);
        EXPECT_EQ(autoHideStep(in), c.action) << c.what;
    }
}

TEST(DockGeometry, ScrollWheel)
{
    ScrollInput in;
    in.placement = P::bottomEdge;
    in.offset = 100;
    in.maxOffset = 300;
    in.barScale = 2;

    // A wheel notch without precise deltas moves 12 points, divided by the scale.
    in.delta = {0, -1};
    EXPECT_DOUBLE_EQ(*scrolledOffset(in), 106);
    in.delta = {0, 1};
    EXPECT_DOUBLE_EQ(*scrolledOffset(in), 94);
    // Precise deltas are taken as they are; the larger axis wins on a horizontal bar.
    in.precise = true;
    in.delta = {-30, 4};
    EXPECT_DOUBLE_EQ(*scrolledOffset(in), 115);
    // Side bars take the vertical delta only.
    in.placement = P::left;
    EXPECT_DOUBLE_EQ(*scrolledOffset(in), 98);
    // Held within 0 … maxOffset; a scale near zero counts as 0.1.
    in.barScale = 0;
    in.delta = {0, 100};
    EXPECT_DOUBLE_EQ(*scrolledOffset(in), 0);
    in.delta = {0, -100};
    EXPECT_DOUBLE_EQ(*scrolledOffset(in), 300);
    // Nothing to scroll: the event is not taken.
    in.maxOffset = 0;
    EXPECT_FALSE(scrolledOffset(in));
}

TEST(DockGeometry, SideBarWidth)
{
    // The start is the stored width, else the bar's unscaled width less padding and margin.
    EXPECT_DOUBLE_EQ(sideWidthAtDragStart(250.0, QSizeF(500, 900)), 250);
    EXPECT_DOUBLE_EQ(sideWidthAtDragStart(std::nullopt, QSizeF(344, 900)), 300);
    EXPECT_DOUBLE_EQ(sideWidthAtDragStart(std::nullopt, QSizeF(100, 900)), 180);

    // Dragging a right bar's inner edge to the left widens it; a left bar's to the right.
    EXPECT_DOUBLE_EQ(sideWidth(P::right, 300, 1200, 1150, 1), 350);
    EXPECT_DOUBLE_EQ(sideWidth(P::left, 300, 300, 350, 1), 350);
    EXPECT_DOUBLE_EQ(sideWidth(P::left, 300, 300, 350, 2), 325);
    EXPECT_DOUBLE_EQ(sideWidth(P::left, 300, 300, 301, 2), 301); // 300.5 rounds up
    EXPECT_DOUBLE_EQ(sideWidth(P::left, 300, 300, -500, 1), 180);
    EXPECT_DOUBLE_EQ(sideWidth(P::right, 300, 1200, -2000, 1), 1200);
}

TEST(DockGeometry, FreeformResizeKeepsOppositeEdges)
{
    const QRectF start(400, 300, 668, 198);
    const QPointF m0(400, 400);
    const QSizeF limit(1440, 800);
    using E = ResizeEdge;

    // Left edge dragged 100 left: wider, right edge fixed.
    QRectF r = freeformFrame(E::left, start, m0, {300, 400}, limit);
    EXPECT_EQ(r, QRectF(300, 300, 768, 198));
    // Bottom edge dragged 50 down: taller, top edge fixed.
    r = freeformFrame(E::bottom, start, m0, {400, 450}, limit);
    EXPECT_EQ(r, QRectF(400, 300, 668, 248));
    // Top edge dragged 50 up: taller, bottom edge fixed.
    r = freeformFrame(E::top, start, m0, {400, 350}, limit);
    EXPECT_EQ(r, QRectF(400, 250, 668, 248));
    // Top-left corner shrunk past the minimum: 168 × 100, bottom-right corner fixed.
    r = freeformFrame(E::top | E::left, start, m0, {1400, 1000}, limit);
    EXPECT_EQ(r, QRectF(400 + 668 - 168, 300 + 198 - 100, 168, 100));
    // Grown past the screen: held at its visible size.
    r = freeformFrame(E::right | E::bottom, start, m0, {4000, 4000}, limit);
    EXPECT_EQ(r.size(), limit);
    EXPECT_EQ(r.topLeft(), start.topLeft());
    // Sizes are whole points.
    r = freeformFrame(E::right, start, m0, {400.5, 400}, limit);
    EXPECT_EQ(r.width(), 669);
}
