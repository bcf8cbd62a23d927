/*
 * Tests the calculations that turn a compositor's display state into an arrangement and into plans
 * for mirroring or extending. The states are built by hand, so no compositor is needed. Small
 * builders fill the structs with defaults, and a table then asks for both plans from the same
 * state, whatever its current arrangement is. Expected plans name modes by the id string that the
 * mode builder derives, so the two must agree exactly. A second test feeds in impossible sizes and
 * scales.
 */
#include <gtest/gtest.h>

#include "Platform/MutterDisplayConfig.h"

namespace {

// The id is built from the numbers, for example "1920x1080@60", and the expected plans spell out
// the same text. `scales` lists the scales the mode allows.
MutterMode mode(int width, int height, double rate, bool current = false, bool preferred = false,
                QList<double> scales = {1.0})
{
    return {QStringLiteral("%1x%2@%3").arg(width).arg(height).arg(rate), width, height, rate, 1.0, scales, current, preferred};
}

MutterMonitor monitor(const char *connector, QList<MutterMode> modes, bool builtin = false)
{
    return {QLatin1String(connector), {}, {}, {}, modes, builtin};
}

// The displays stand in a row with their top edges at 0, so `x` alone tells their positions apart.
MutterLogicalMonitor logical(int x, double scale, bool primary, QStringList connectors, uint transform = 0)
{
    return {x, 0, scale, transform, primary, connectors};
}

// Counterpart of logical() for the expected result: it pairs each connector with a chosen mode id
// instead of naming connectors alone.
MutterLogicalConfig config(int x, double scale, bool primary, QList<MutterMonitorChoice> monitors, uint transform = 0)
{
    return {x, 0, scale, transform, primary, monitors};
}

// Makes a plan readable in a failure message, for example "(x 0 scale 1 turn 0 primary:
// DP-1=1920x1080@60)".
std::string describe(const QList<MutterLogicalConfig> &configs)
{
    QStringList parts;
    for (const MutterLogicalConfig &c : configs) {
        QStringList monitors;
        for (const MutterMonitorChoice &m : c.monitors)
            monitors << m.connector + QLatin1Char('=') + m.mode;
        parts << QStringLiteral("(x %1 scale %2 turn %3%4: %5)")
                     .arg(c.x)
                     .arg(c.scale)
                     .arg(c.transform)
                     .arg(c.primary ? QStringLiteral(" primary") : QString(), monitors.join(QLatin1Char(' ')));
    }
    return parts.join(QLatin1Char(' ')).toStdString();
}

} // namespace

// What the tile reads from the compositor's state, and the arrangements it asks for.
TEST(MutterLayout, ArrangementAndPlans)
{
    using P = MutterLayout::Problem;
    const MutterMonitor dp1 = monitor("DP-1", {mode(1920, 1080, 60, true, true), mode(1280, 720, 60)});
    // Current and preferred mode differ on purpose, at the same resolution: mirroring is expected
    // to use the current 144 Hz, extending the preferred 60 Hz.
    const MutterMonitor dp2 = monitor("DP-2", {mode(1920, 1080, 60, false, true), mode(1920, 1080, 144, true),
                                               mode(1280, 720, 60)});
    // Together with dp1Mirroring this describes displays running at 1280x720 although both prefer
    // 1920x1080. Mirroring again keeps the smaller current mode, and extending goes back to the
    // preferred one.
    const MutterMonitor dp2Mirroring = monitor("DP-2", {mode(1920, 1080, 60, false, true), mode(1280, 720, 60, true)});
    const MutterMonitor dp1Mirroring = monitor("DP-1", {mode(1920, 1080, 60, false, true), mode(1280, 720, 60, true)});
    // Its single resolution matches neither of DP-1's, so mirroring must report NoCommonMode while
    // extending still works.
    const MutterMonitor square = monitor("DP-2", {mode(1280, 1024, 75, true, true)});
    // The only monitor marked as built in. In laptopMirrored it is listed after the television yet
    // is expected as the main display, so the order in the list must not decide.
    const MutterMonitor panel = monitor("eDP-1", {mode(2880, 1800, 60, true, true, {1, 2}), mode(1920, 1080, 60, false, false, {1, 2})}, true);
    const MutterMonitor tv = monitor("HDMI-1", {mode(3840, 2160, 60, false, true, {1, 2}), mode(1920, 1080, 60, true)});
    const MutterMonitor dp3 = monitor("DP-3", {mode(1920, 1080, 60, true, true)});

    // In the states below a display starts where the one before it ends, at width divided by
    // scale: the laptop panel's 2880 pixels at scale 2 put the television at 1440. A quarter turn
    // swaps the sides, so the turned 1920x1080 display takes 1080 and the third one starts at 1920
    // + 1080 = 3000.
    MutterState extended{7, {dp1, dp2}, {logical(0, 1, true, {"DP-1"}), logical(1920, 1, false, {"DP-2"})}};
    MutterState unshared{7, {dp1, square}, {logical(0, 1, true, {"DP-1"}), logical(1920, 1, false, {"DP-2"})}};
    MutterState alone{7, {dp1}, {logical(0, 1, true, {"DP-1"})}};
    MutterState mirrored{7, {dp1Mirroring, dp2Mirroring}, {logical(0, 1, true, {"DP-1", "DP-2"})}};
    // A laptop's own panel at double scale beside a television.
    MutterState laptop{7, {panel, tv}, {logical(0, 2, true, {"eDP-1"}), logical(1440, 1, false, {"HDMI-1"})}};
    // Mirrored, the panel listed second; the layout is physical and can be changed.
    MutterState laptopMirrored{7, {tv, panel}, {logical(0, 1, true, {"HDMI-1", "eDP-1"})},
                               MutterState::physicalLayout, true};
    // The middle display is turned a quarter: it takes its height's width.
    MutterState turned{7, {dp1, dp2, dp3},
                       {logical(0, 1, true, {"DP-1"}), logical(1920, 1, false, {"DP-2"}, 1), logical(3000, 1, false, {"DP-3"})}};

    // Each row holds a state, the arrangement to be read from it, and the expected problem and
    // displays for both plans. When a problem is expected, the list of displays must be empty.
    const struct
    {
        const char *name;
        MutterState state;
        DisplayArrangement arrangement;
        P mirrorProblem;
        QList<MutterLogicalConfig> mirror;
        P extendProblem;
        QList<MutterLogicalConfig> extend;
    } cases[] = {
        {"two displays with a common mode", extended, {"DP-1", {"DP-2"}, false},
         P::None, {config(0, 1, true, {{"DP-1", "1920x1080@60"}, {"DP-2", "1920x1080@144"}})},
         P::None, {config(0, 1, true, {{"DP-1", "1920x1080@60"}}), config(1920, 1, false, {{"DP-2", "1920x1080@60"}})}},
        {"no common mode", unshared, {"DP-1", {"DP-2"}, false},
         P::NoCommonMode, {},
         P::None, {config(0, 1, true, {{"DP-1", "1920x1080@60"}}), config(1920, 1, false, {{"DP-2", "1280x1024@75"}})}},
        {"one display", alone, {"DP-1", {}, false}, P::NothingToSwitch, {}, P::NothingToSwitch, {}},
        {"already mirrored", mirrored, {"DP-1", {"DP-2"}, true},
         P::None, {config(0, 1, true, {{"DP-1", "1280x720@60"}, {"DP-2", "1280x720@60"}})},
         P::None, {config(0, 1, true, {{"DP-1", "1920x1080@60"}}), config(1920, 1, false, {{"DP-2", "1920x1080@60"}})}},
        // The panel's resolution is not the television's: the largest shared one, unscaled as
        // the television's mode allows no other.
        {"laptop panel and television", laptop, {"eDP-1", {"HDMI-1"}, false},
         P::None, {config(0, 1, true, {{"eDP-1", "1920x1080@60"}, {"HDMI-1", "1920x1080@60"}})},
         P::None, {config(0, 2, true, {{"eDP-1", "2880x1800@60"}}), config(1440, 1, false, {{"HDMI-1", "3840x2160@60"}})}},
        {"laptop mirrored, physical layout", laptopMirrored, {"eDP-1", {"HDMI-1"}, true},
         P::None, {config(0, 1, true, {{"eDP-1", "1920x1080@60"}, {"HDMI-1", "1920x1080@60"}})},
         P::None, {config(0, 1, true, {{"eDP-1", "2880x1800@60"}}), config(2880, 1, false, {{"HDMI-1", "3840x2160@60"}})}},
        {"a display turned", turned, {"DP-1", {"DP-2", "DP-3"}, false},
         P::None, {config(0, 1, true, {{"DP-1", "1920x1080@60"}, {"DP-2", "1920x1080@144"}, {"DP-3", "1920x1080@60"}})},
         P::None, {config(0, 1, true, {{"DP-1", "1920x1080@60"}}), config(1920, 1, false, {{"DP-2", "1920x1080@60"}}, 1),
                   config(3000, 1, false, {{"DP-3", "1920x1080@60"}})}},
    };
    for (const auto &c : cases) {
        // Adds the row's name to any failure in this pass, since the expectations below are shared
        // by all rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MutterLayout::arrangement(c.state), c.arrangement);
        const MutterLayout::Plan mirror = MutterLayout::plan(c.state, true);
        EXPECT_EQ(mirror.problem, c.mirrorProblem);
        EXPECT_EQ(mirror.logicalMonitors, c.mirror) << describe(mirror.logicalMonitors);
        const MutterLayout::Plan extend = MutterLayout::plan(c.state, false);
        EXPECT_EQ(extend.problem, c.extendProblem);
        EXPECT_EQ(extend.logicalMonitors, c.extend) << describe(extend.logicalMonitors);
        // The layout mode goes back as it came, where the compositor lets it be chosen.
        const QVariantMap properties = c.state.layoutModeChangeable
                                           ? QVariantMap{{QStringLiteral("layout-mode"), MutterState::physicalLayout}}
                                           : QVariantMap{};
        // Only laptopMirrored has a changeable layout mode, so it expects the "layout-mode" entry
        // and the other rows an empty map. Rows where extending has a problem are left out of this
        // comparison.
        if (extend.problem == P::None)
            EXPECT_EQ(extend.properties, properties);
    }
}

// Figures no compositor should send never divide by nothing or pick a mode of no size.
TEST(MutterLayout, NonsenseFromTheCompositor)
{
    // NaN makes every ordered comparison false, so a check such as `scale <= 0` would let it
    // through. That is why it is tried as well as zero.
    const double nan = std::nan("");
    // A's current and preferred mode has no size, so the 1024x768 one must be taken instead. B's
    // mode offers no usable scale, and the second logical monitor names a connector that no
    // monitor has.
    MutterState state{1,
                      {monitor("A", {mode(0, 0, 60, true, true), mode(1024, 768, 60)}),
                       monitor("B", {mode(1024, 768, 60, true, true, {nan, 0.0})})},
                      {logical(0, nan, true, {"A"}), logical(1024, 0.0, false, {"B", "missing"})}};
    const MutterLayout::Plan extend = MutterLayout::plan(state, false);
    ASSERT_EQ(extend.problem, MutterLayout::Problem::None);
    // Unusable scales fall back to 1, so B starts at 1024 / 1 = 1024, and the unknown connector is
    // dropped from the plan.
    EXPECT_EQ(extend.logicalMonitors,
              (QList<MutterLogicalConfig>{config(0, 1, true, {{"A", "1024x768@60"}}), config(1024, 1, false, {{"B", "1024x768@60"}})}));
    // Mirroring the same state must also skip the mode without a size and settle on the shared
    // 1024x768 at scale 1.
    EXPECT_EQ(MutterLayout::plan(state, true).logicalMonitors,
              (QList<MutterLogicalConfig>{config(0, 1, true, {{"A", "1024x768@60"}, {"B", "1024x768@60"}})}));
}
