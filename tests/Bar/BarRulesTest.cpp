/*
 * Checks the bar's arithmetic and colour choices with fixed inputs, without building a window.
 * Each test asks the one shared BarRules object and compares its answer with a written result,
 * mostly from small tables of cases. No test changes that object, so the tests can run in any
 * order. Styles and placements are passed as plain ints, so the enums are cast at each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Bar/BarRules.h"
#include "Bar/WidgetEnvironment.h"

namespace {

// Stands for "no width cap", which leaves the height as the one thing that can shrink a tile.
constexpr qreal inf = std::numeric_limits<qreal>::infinity();

// QColor keeps its channels as integers and compares them exactly, so expected colours are made
// from fractions too and round the same way.
QColor rgba(qreal r, qreal g, qreal b, qreal a)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

} // namespace

TEST(BarRules, TileScalesDownToTheWidthCapAndThePlatesHeightButNotBelowHalf)
{
    const BarRules &rules = BarRules::shared();
    struct Case { qreal width, height, maxWidth, padding, scale; };
    // The padding comes off both sides of the cap: 224 - 2 * 12 = 200, and 200 / 250 = 0.8. Height
    // allows 60, so 75 also gives 0.8. The smaller of the two wins (250x66 gives 0.8, not 60 /
    // 66), 200 / 500 = 0.4 is raised to 0.5, and an empty tile keeps 1.
    for (const Case c : {Case{250, 40, inf, 12, 1}, Case{5000, 40, inf, 12, 1}, Case{250, 40, 224, 12, 0.8},
                         Case{500, 40, 224, 12, 0.5}, Case{1000, 40, 224, 12, 0.5}, Case{200, 40, 224, 12, 1},
                         Case{0, 0, 224, 12, 1}, Case{200, 60, inf, 12, 1}, Case{200, 75, inf, 12, 0.8},
                         Case{250, 75, 224, 12, 0.8}, Case{250, 150, 224, 12, 0.5}, Case{250, 66, 224, 12, 0.8}}) {
        EXPECT_DOUBLE_EQ(rules.tileScale(QSizeF(c.width, c.height), c.maxWidth, c.padding), c.scale)
            << c.width << "x" << c.height << " in " << c.maxWidth;
    }
}

TEST(BarRules, LookPerStyle)
{
    const BarRules &rules = BarRules::shared();
    const QColor accent(0xAF, 0x52, 0xDE);
    struct Case { DockStyle style; bool dark; QColor fill, tintedFill, tintOverlay; qreal shadow; };
    QColor accent55 = accent, accent45 = accent, accent22 = accent;
    // The same accent at three strengths: the dark style's overlay, the glass style's fill and the
    // light style's overlay.
    accent55.setAlphaF(0.55f);
    accent45.setAlphaF(0.45f);
    accent22.setAlphaF(0.22f);
    // Dark and light keep their fill when tinted and lay the accent over it. Glass does the
    // reverse: the accent becomes the fill and the overlay stays transparent.
    const Case cases[] = {
        {DockStyle::dark, true, rgba(0.07, 0.07, 0.07, 0.94), rgba(0.07, 0.07, 0.07, 0.94), accent55, 0.35},
        {DockStyle::glass, true, rgba(0, 0, 0, 0.2), accent45, Qt::transparent, 0.35},
        {DockStyle::light, false, rgba(0.97, 0.97, 0.97, 0.95), rgba(0.97, 0.97, 0.97, 0.95), accent22, 0.35},
        // No system glass here: the plain fill, never tinted, and no shadow.
        {DockStyle::liquidGlass, false, rgba(0, 0, 0, 0.2), rgba(0, 0, 0, 0.2), Qt::transparent, 0},
    };
    for (const Case &c : cases) {
        const int s = int(c.style);
        SCOPED_TRACE(s);
        // The system's scheme is passed as light here, so dark and glass must be dark by
        // themselves.
        EXPECT_EQ(rules.isDarkScheme(s, false), c.dark);
        EXPECT_EQ(rules.barFill(s, accent, false), c.fill);
        EXPECT_EQ(rules.barFill(s, accent, true), c.tintedFill);
        EXPECT_EQ(rules.barTintOverlay(s, accent, true), QColor(c.tintOverlay));
        // With tinting off just the alpha counts; the line above compares the whole colour.
        EXPECT_EQ(rules.barTintOverlay(s, accent, false).alpha(), 0);
        EXPECT_DOUBLE_EQ(rules.shadowOpacity(s), c.shadow);
    }
    // Liquid glass follows the system's scheme.
    EXPECT_TRUE(rules.isDarkScheme(int(DockStyle::liquidGlass), true));
    // The plate is a veil of the scheme's foreground.
    EXPECT_EQ(rules.plateColor(true, false), rgba(1, 1, 1, 0.07));
    EXPECT_EQ(rules.plateColor(true, true), rgba(1, 1, 1, 0.11));
    EXPECT_EQ(rules.plateColor(false, false), rgba(0, 0, 0, 0.07));
}

TEST(BarRules, PopoverEdgePerPlacement)
{
    const BarRules &rules = BarRules::shared();
    using E = WidgetEnvironment;
    // The popover opens towards the inside of the screen: a bar on the left uses its trailing
    // edge, one at the top its bottom edge. The two free placements open upwards like a bar at the
    // bottom.
    const std::pair<DockPlacement, int> cases[] = {
        {DockPlacement::aboveDock, E::Top}, {DockPlacement::bottomEdge, E::Top}, {DockPlacement::top, E::Bottom},
        {DockPlacement::left, E::Trailing}, {DockPlacement::right, E::Leading}, {DockPlacement::free, E::Top},
        {DockPlacement::freeform, E::Top}};
    for (const auto &[placement, edge] : cases)
        EXPECT_EQ(rules.popoverEdge(int(placement)), edge) << int(placement);
}

TEST(BarRules, SizesAndLimits)
{
    const BarRules &rules = BarRules::shared();
    const QSizeF screen(1424, 884);
    // The user's scale until measured; then never more than fits.
    EXPECT_DOUBLE_EQ(rules.barScale(int(DockPlacement::aboveDock), 1.2, {}, screen), 1.2);
    EXPECT_DOUBLE_EQ(rules.barScale(int(DockPlacement::aboveDock), 1.2, {1000, 108}, screen), 1.2);
    // Horizontal bars are held to the screen's width, 1424 / 2848 = 0.5; the left bar below is
    // held to its height, 884 / 1768 = 0.5.
    EXPECT_DOUBLE_EQ(rules.barScale(int(DockPlacement::bottomEdge), 1.2, {2848, 108}, screen), 0.5);
    EXPECT_DOUBLE_EQ(rules.barScale(int(DockPlacement::left), 1.2, {200, 1768}, screen), 0.5);
    // Freeform ignores both the wanted 1.2 and the width that would not fit.
    EXPECT_DOUBLE_EQ(rules.barScale(int(DockPlacement::freeform), 1.2, {2848, 108}, screen), 1);

    // The limit is in unscaled units: the screen divided by the scale, less 44 each way. At scale
    // 2 that is 1424 / 2 - 44 = 668 and 884 / 2 - 44 = 398. The free placement gives up 18 more of
    // the width.
    EXPECT_EQ(rules.scrollLimit(int(DockPlacement::aboveDock), 1, screen), QSizeF(1380, 840));
    EXPECT_EQ(rules.scrollLimit(int(DockPlacement::free), 1, screen), QSizeF(1362, 840));
    EXPECT_EQ(rules.scrollLimit(int(DockPlacement::aboveDock), 2, screen), QSizeF(668, 398));
    // Tiny scales count as 0.1; tiny screens keep a usable strip.
    EXPECT_EQ(rules.scrollLimit(int(DockPlacement::aboveDock), 0, {100, 50}), QSizeF(956, 456));
    // NaN must not spread into the result; the floor of 120x80 applies.
    EXPECT_EQ(rules.scrollLimit(int(DockPlacement::aboveDock), std::nan(""), {10, 5}), QSizeF(120, 80));
    EXPECT_EQ(rules.scrollLimit(int(DockPlacement::aboveDock), 1, {100, 50}), QSizeF(120, 80));

    // A stored size loses 16 each way (800x300 gives 784x284) but never goes below 60x40. A
    // missing value or one of another type gives the default box.
    EXPECT_EQ(rules.freeformBox(QVariant()), QSizeF(624, 154));
    EXPECT_EQ(rules.freeformBox(QVariant(QSizeF(70, 50))), QSizeF(60, 40));
    EXPECT_EQ(rules.freeformBox(QVariant(QSizeF(800, 300))), QSizeF(784, 284));
    EXPECT_EQ(rules.freeformBox(QVariant(QStringLiteral("800x300"))), QSizeF(624, 154));
    EXPECT_DOUBLE_EQ(rules.freeformFactor({624, 154}, {0, 100}), 1);
    EXPECT_DOUBLE_EQ(rules.freeformFactor({624, 154}, {100, 50}), 1.6);
    EXPECT_DOUBLE_EQ(rules.freeformFactor({624, 154}, {1248, 100}), 0.5);

    // Rounded up to whole pixels, so nothing is cut off: 100.2 * 1.5 = 150.3 gives 151.
    EXPECT_EQ(rules.reportedSize({100.2, 80}, 1.5), QSizeF(151, 120));
}

TEST(BarRules, StripOverflowAndFades)
{
    const BarRules &rules = BarRules::shared();
    EXPECT_EQ(rules.stripOverflow(500, 300, true), 200);
    EXPECT_EQ(rules.stripOverflow(500, 300, false), 0);
    EXPECT_EQ(rules.stripOverflow(200, 300, true), 0);
    EXPECT_EQ(rules.stripOffset(250, 200), 200);
    EXPECT_EQ(rules.stripOffset(50, 200), 50);
    // Each end fades only while content is hidden beyond it.
    EXPECT_FALSE(rules.fadesLeading(0, 200));
    EXPECT_TRUE(rules.fadesTrailing(0, 200));
    EXPECT_TRUE(rules.fadesLeading(100, 200));
    EXPECT_TRUE(rules.fadesTrailing(100, 200));
    EXPECT_TRUE(rules.fadesLeading(200, 200));
    EXPECT_FALSE(rules.fadesTrailing(200, 200));
    // Without overflow a leftover offset must not cause a fade.
    EXPECT_FALSE(rules.fadesLeading(5, 0));
    EXPECT_FALSE(rules.fadesTrailing(0, 0));
}

TEST(BarRules, RingGaugeAndSparkline)
{
    const BarRules &rules = BarRules::shared();
    EXPECT_DOUBLE_EQ(rules.ringEnd(1.7), 1);
    EXPECT_DOUBLE_EQ(rules.ringEnd(0.25), 0.25);
    // The ring's end stays within 0.001 and 1, and NaN counts as the lower bound.
    EXPECT_DOUBLE_EQ(rules.ringEnd(0), 0.001);
    EXPECT_DOUBLE_EQ(rules.ringEnd(-3), 0.001);
    EXPECT_DOUBLE_EQ(rules.ringEnd(std::nan("")), 0.001);

    // Shares of a gauge are drawn in whole pixels, so jitter below a pixel changes nothing.
    struct Share { qreal share, pixels, drawn; };
    // 0.504 of 100 pixels is 50.4, drawn as 50; 0.506 becomes 51. Below one pixel of length the
    // share passes unchanged. Nothing is clamped: -0.2 stays, and 1.04 of 10 becomes 1 by rounding
    // alone.
    for (const Share &c : {Share{0.501, 100, 0.5}, Share{0.504, 100, 0.5}, Share{0.506, 100, 0.51},
                           Share{0.3, 0, 0.3}, Share{0.3, 0.5, 0.3}, Share{-0.2, 10, -0.2}, Share{1.04, 10, 1}})
        EXPECT_DOUBLE_EQ(rules.pixelShare(c.share, c.pixels), c.drawn) << c.share << " of " << c.pixels;
    EXPECT_TRUE(std::isnan(rules.pixelShare(std::nan(""), 100)));

    // A line needs two values; fewer give no points.
    EXPECT_TRUE(rules.sparklinePoints({}, 100, 20).isEmpty());
    EXPECT_TRUE(rules.sparklinePoints({5}, 100, 20).isEmpty());
    EXPECT_EQ(rules.sparklinePoints({1, 3}, 100, 20), (QList<QPointF>{{0, 20}, {100, 0}}));
    // Equal values have no range to scale by, so the line runs at half height.
    EXPECT_EQ(rules.sparklinePoints({4, 4, 4}, 100, 20), (QList<QPointF>{{0, 10}, {50, 10}, {100, 10}}));
    // The lowest value sits at the bottom and the highest at y 0; 4 lies halfway between 2 and 6,
    // so y is 20.
    EXPECT_EQ(rules.sparklinePoints({2, 6, 4}, 60, 40), (QList<QPointF>{{0, 40}, {30, 0}, {60, 20}}));
}

TEST(BarRules, AccentTintAndCatalogue)
{
    const BarRules &rules = BarRules::shared();
    // The accent is a fallback: a valid colour of its own wins.
    EXPECT_EQ(rules.accentTinted(QColor(), Qt::red), QColor(Qt::red));
    EXPECT_EQ(rules.accentTinted(QColor(Qt::blue), Qt::red), QColor(Qt::blue));
    EXPECT_FALSE(rules.colorOrNone(QVariant()).isValid());
    EXPECT_EQ(rules.colorOrNone(QVariant(QColor(Qt::green))), QColor(Qt::green));
    EXPECT_TRUE(rules.isExtraPage(QStringLiteral("stocksPage2")));
    EXPECT_TRUE(rules.isExtraPage(QStringLiteral("projectsPage6")));
    EXPECT_FALSE(rules.isExtraPage(QStringLiteral("stocks")));
    EXPECT_FALSE(rules.isExtraPage(QStringLiteral("clock")));
    // An unknown id is simply not an extra page.
    EXPECT_FALSE(rules.isExtraPage(QStringLiteral("nonsense")));
}
