#include <QSignalSpy>
#include <QThread>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

#include "FakeRoot.h"
#include "Platform/SettingsPanes.h"
#include "StandInDisplayConfig.h"
#include "harness/Eventually.h"
#include "harness/PrivateBus.h"
#include "harness/XvfbServer.h"
#include "Widgets/System/BatteryHealth.h"
#include "Widgets/System/MirroringModel.h"
#include "Widgets/System/StorageModel.h"
#include "Widgets/System/SystemFormats.h"
#include "XorgDummy.h"

namespace {

// Records the panes the tiles open instead of starting anything.
struct PaneRecorder
{
    PaneRecorder()
    {
        // The opener is shared by the whole process and the lambda holds this, so the recorder
        // must stay where it was built; the destructor replaces the lambda before the list it
        // writes to is gone.
        SettingsPanes::setOpener([this](SettingsPanes::Pane pane) {
            opened.append(pane);
            return true;
        });
    }
    ~PaneRecorder() { SettingsPanes::setOpener({}); }
    QList<SettingsPanes::Pane> opened;
};

DisplayOutput output(const char *name, bool connected, std::optional<QPoint> origin, bool primary = false)
{
    return {QString::fromLatin1(name), connected, origin, primary};
}

MirroringModel::Runner noRunner()
{
    return [](const QString &, const QStringList &, QObject *, CommandRunner::Callback done) { done(std::nullopt); };
}

MutterMode mode(const char *id, int width, int height, bool current, bool preferred = false)
{
    return {QLatin1String(id), width, height, 60, 1, {1}, current, preferred};
}

// A laptop's panel beside a display whose best resolution is not the panel's, extended.
MutterState laptopAndDisplay()
{
    // The serial is 3, the one size both displays offer is 1920x1080, and the second display
    // starts at x = 2560, where the 2560 wide panel ends.
    return {3,
            {{"eDP-1", "", "", "", {mode("2560x1600", 2560, 1600, true, true), mode("1920x1080", 1920, 1080, false)}, true},
             {"DP-1", "Acme", "View 27", "0001", {mode("3840x2160", 3840, 2160, true, true), mode("1920x1080", 1920, 1080, false)}, false}},
            {{0, 0, 1, 0, true, {"eDP-1"}}, {2560, 0, 1, 0, false, {"DP-1"}}}};
}

MirroringModel::Reader noOutputs()
{
    return [] { return QList<DisplayOutput>{}; };
}

} // namespace

TEST(BatteryHealth, VerdictRingAndCycles)
{
    const QColor tint(Qt::magenta);
    // Health is full over design capacity: 4375 of 5000 is 87.5 and shows as 88, and 6000 of 5000
    // is held at 100. The verdict changes between 80 and 70, and the colour turns red between 60
    // and 50. A design capacity of 0 gives a dash and Unknown instead of a division. The widget's
    // tint replaces the green alone, so the warning colours and gray stay visible.
    const struct
    {
        const char *uevent;
        const char *ring, *summary;
        QColor plain, tinted;
    } cases[] = {
        {"POWER_SUPPLY_ENERGY_FULL=4500\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=5000\n", "90", "Normal", SystemFormats::green, tint},
        {"POWER_SUPPLY_ENERGY_FULL=4000\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=5000\n", "80", "Normal", SystemFormats::green, tint},
        {"POWER_SUPPLY_ENERGY_FULL=3500\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=5000\n", "70", "Service recommended",
         SystemFormats::orange, SystemFormats::orange},
        {"POWER_SUPPLY_ENERGY_FULL=3000\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=5000\n", "60", "Service recommended",
         SystemFormats::orange, SystemFormats::orange},
        {"POWER_SUPPLY_ENERGY_FULL=2500\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=5000\n", "50", "Service recommended",
         SystemFormats::red, SystemFormats::red},
        {"POWER_SUPPLY_CHARGE_FULL=6000\nPOWER_SUPPLY_CHARGE_FULL_DESIGN=5000\n", "100", "Normal", SystemFormats::green, tint},
        {"POWER_SUPPLY_CHARGE_FULL=4375\nPOWER_SUPPLY_CHARGE_FULL_DESIGN=5000\n", "88", "Normal", SystemFormats::green, tint},
        {"POWER_SUPPLY_ENERGY_FULL=4500\nPOWER_SUPPLY_ENERGY_FULL_DESIGN=0\n", "–", "Unknown", SystemFormats::gray,
         SystemFormats::gray},
    };
    FakeRoot root;
    ClockTicker ticker;
    for (const auto &c : cases) {
        // Written before the model is built, as the model reads on construction; a new one for
        // each case avoids waiting for its next timed read.
        root.battery(QByteArray("POWER_SUPPLY_TYPE=Battery\n") + c.uevent);
        BatteryHealthModel model(root.path(), &ticker);
        ASSERT_TRUE(model.hasBattery()) << c.uevent;
        EXPECT_EQ(model.ringText(), QString::fromUtf8(c.ring)) << c.uevent;
        EXPECT_EQ(model.summary(), QLatin1String(c.summary)) << c.uevent;
        EXPECT_EQ(model.ringTint(), c.plain) << c.uevent;
        model.setWidgetTint(tint);
        EXPECT_EQ(model.ringTint(), c.tinted) << c.uevent;
        // Most Linux batteries count no cycles: the ring and verdict still show.
        EXPECT_FALSE(model.hasCycles());
    }
}

TEST(BatteryHealth, CyclesNoBatteryAndTheTenMinuteRead)
{
    FakeRoot root;
    ClockTicker ticker;
    PaneRecorder panes;
    BatteryHealthModel model(root.path(), &ticker);
    EXPECT_FALSE(model.hasBattery());

    root.battery("POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CYCLE_COUNT=412\nPOWER_SUPPLY_ENERGY_FULL=48450000\n"
                 "POWER_SUPPLY_ENERGY_FULL_DESIGN=57000000\n");
    // Starts at 1 to stop one tick short of the interval: the battery file is already there, yet
    // the model must not have looked. The next tick completes the count and brings the read.
    for (int minute = 1; minute < BatteryHealthModel::minutesBetweenReads; ++minute)
        emit ticker.minuteTick(QDateTime::currentDateTime());
    EXPECT_FALSE(model.hasBattery());
    emit ticker.minuteTick(QDateTime::currentDateTime());
    ASSERT_TRUE(model.hasBattery());
    EXPECT_EQ(model.cyclesText(), QStringLiteral("412 cycles"));
    // 48450000 of 57000000 is exactly 0.85.
    EXPECT_EQ(model.ringText(), QStringLiteral("85"));

    model.openSettings();
    EXPECT_EQ(panes.opened, QList<SettingsPanes::Pane>{SettingsPanes::Pane::Power});
}

TEST(Storage, FiguresAndRing)
{
    const qint64 gb = 1000 * 1000 * 1000;
    const QColor tint(Qt::magenta);
    // Each usage is total, then free: 500 and 40 GB give 460 / 500 = 0.92. That is red, while
    // exactly 0.9 still keeps the plain colour, and red also wins over a widget tint. A total of
    // 0, or more free than total, counts as 0 used rather than dividing by zero or going negative.
    const struct
    {
        DiskUsage usage;
        double fraction;
        QColor plain, tinted;
    } cases[] = {
        {{500 * gb, 40 * gb}, 0.92, SystemFormats::red, SystemFormats::red},
        {{500 * gb, 50 * gb}, 0.9, SystemFormats::orange, tint},
        {{500 * gb, 400 * gb}, 0.2, SystemFormats::orange, tint},
        {{0, 0}, 0, SystemFormats::orange, tint},
        {{100, 200}, 0, SystemFormats::orange, tint},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(StorageModel::usedFraction(c.usage), c.fraction, 1e-12);
        // An invalid colour stands for no widget tint.
        EXPECT_EQ(StorageModel::ringColor(c.usage, QColor()), c.plain);
        EXPECT_EQ(StorageModel::ringColor(c.usage, tint), c.tinted);
    }

    // Pins the decimal point in the expected texts. The checks up to the reset at the end are all
    // EXPECT, so a failed one does not leave this locale set for later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::optional<DiskUsage> disk = DiskUsage{494380000000, 245300000000};
    ClockTicker ticker;
    PaneRecorder panes;
    // Holds disk by reference, so resetting it below changes what the next tick reads.
    StorageModel model([&] { return disk; }, &ticker);
    EXPECT_EQ(model.freeText(), QStringLiteral("245.30 GB free"));
    EXPECT_EQ(model.totalText(), QStringLiteral("of 494.38 GB"));
    // (494.38 - 245.30) / 494.38 is about 0.504.
    EXPECT_EQ(model.percentText(), QStringLiteral("50%"));
    // Read again on the minute; unreadable, it says so and still opens the tool on a click.
    disk.reset();
    emit ticker.minuteTick(QDateTime::currentDateTime());
    EXPECT_FALSE(model.available());
    model.openSettings();
    EXPECT_EQ(panes.opened, QList<SettingsPanes::Pane>{SettingsPanes::Pane::Storage});
    QLocale::setDefault(QLocale::c());
}

TEST(DisplayMirroring, ArrangementSummaryAndSwitch)
{
    // An output without an origin is connected but dark; it still counts as an external display.
    // One external at the main output's origin is enough for mirroring: with the main at (0,0),
    // DP-1 at (1920,0) and DP-2 at (0,0), the result is mirrored. A disconnected output is
    // dropped.
    const struct
    {
        QList<DisplayOutput> outputs;
        DisplayArrangement arrangement;
        const char *summary;
    } cases[] = {
        {{}, {}, "No display by cable"},
        {{output("eDP-1", true, QPoint(0, 0), true), output("HDMI-1", false, std::nullopt)},
         {"eDP-1", {}, false},
         "No display by cable"},
        {{output("eDP-1", true, QPoint(0, 0), true), output("HDMI-1", true, QPoint(1920, 0))},
         {"eDP-1", {"HDMI-1"}, false},
         "Extended · 1 display"},
        // Without a primary the first lit output is the main one.
        {{output("DP-1", true, std::nullopt), output("DP-2", true, QPoint(0, 0)), output("DP-3", true, QPoint(0, 0))},
         {"DP-2", {"DP-1", "DP-3"}, true},
         "Mirroring · 2 displays"},
        {{output("eDP-1", true, QPoint(0, 0), true), output("DP-1", true, QPoint(1920, 0)),
          output("DP-2", true, QPoint(0, 0))},
         {"eDP-1", {"DP-1", "DP-2"}, true},
         "Mirroring · 2 displays"},
        // An output without a name cannot be addressed, so it is left out.
        {{output("", true, QPoint(0, 0)), output("HDMI-1", true, QPoint(1920, 0))},
         {"HDMI-1", {}, false},
         "No display by cable"},
    };
    for (const auto &c : cases) {
        const DisplayArrangement a = DisplayMirroring::arrangement(c.outputs);
        EXPECT_EQ(a, c.arrangement) << c.summary;
        EXPECT_EQ(MirroringModel::summary(a), QString::fromUtf8(c.summary));
    }

    const DisplayArrangement two{"eDP-1", {"DP-1", "DP-2"}, true};
    EXPECT_EQ(DisplayMirroring::switchArguments(two, true),
              (QStringList{"--output", "DP-1", "--auto", "--same-as", "eDP-1", "--output", "DP-2", "--auto", "--same-as", "eDP-1"}));
    // Extending chains the outputs: DP-2 goes right of DP-1, not of eDP-1, or the two externals
    // would cover the same place.
    EXPECT_EQ(DisplayMirroring::switchArguments(two, false),
              (QStringList{"--output", "DP-1", "--auto", "--right-of", "eDP-1", "--output", "DP-2", "--auto", "--right-of", "DP-1"}));
    EXPECT_TRUE(DisplayMirroring::switchArguments({}, true).isEmpty());
}

// Waits for the model's read under way, or starts one and waits for it.
bool displaysRead(MirroringModel &model, bool start = false)
{
    // The spy has to exist before read() is called, or a quick signal could be missed. A read
    // begun by the constructor is caught as well, because its result is delivered through the
    // event loop, which runs inside wait().
    QSignalSpy read(&model, &MirroringModel::displaysRead);
    if (start)
        model.read();
    return read.wait(5000);
}

TEST(DisplayMirroring, NothingToSwitchOrNotAllowedRunsNothing)
{
    int runs = 0;
    auto counting = [&](const QString &, const QStringList &, QObject *, CommandRunner::Callback done) {
        ++runs;
        done(std::nullopt);
    };
    QList<DisplayOutput> outputs{output("eDP-1", true, QPoint(0, 0), true)};
    MirroringModel alone([&] { return outputs; }, counting, true);
    ASSERT_TRUE(displaysRead(alone));
    QSignalSpy read(&alone, &MirroringModel::displaysRead);
    // A switch attempt reads the displays first; with the panel alone it finds nothing to switch
    // and ends there, which is why the count is checked after that read.
    alone.toggle();
    ASSERT_TRUE(read.wait(5000)) << "a switch reads the displays afresh";
    EXPECT_EQ(runs, 0);

    // Under Wayland the compositor arranges displays: the switch cannot be begun.
    outputs.append(output("HDMI-1", true, QPoint(1920, 0)));
    // The last argument withholds the permission to switch. The displays are still read and summed
    // up, while toggle() leads to no command and the reason is NoService.
    MirroringModel wayland([&] { return outputs; }, counting, false);
    ASSERT_TRUE(displaysRead(wayland));
    EXPECT_EQ(wayland.summary(), QStringLiteral("Extended · 1 display"));
    wayland.toggle();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(wayland.canSwitch());
    EXPECT_EQ(wayland.problem(), MirroringModel::Problem::NoService);
    PaneRecorder panes;
    wayland.openDisplaySettings();
    EXPECT_EQ(panes.opened, QList<SettingsPanes::Pane>{SettingsPanes::Pane::Displays});
}

// Reading the outputs waits on the X server: it never runs on the UI thread, and a burst of
// screen changes makes one read under way and one after it.
TEST(DisplayMirroring, OutputsAreReadOffTheUiThread)
{
    QThread *const ui = QThread::currentThread();
    std::atomic<int> reads = 0, onUi = 0;
    const QList<DisplayOutput> outputs{output("eDP-1", true, QPoint(0, 0), true), output("HDMI-1", true, QPoint(0, 0))};
    MirroringModel model(
        [&] {
            ++reads;
            if (QThread::currentThread() == ui)
                ++onUi;
            // Slow enough that the burst of read() calls below arrives while a read is still going
            // on.
            QThread::msleep(50);
            return outputs;
        },
        noRunner(), true);
    EXPECT_EQ(model.summary(), QStringLiteral("No display by cable")) << "nothing read yet, nothing waited for";
    ASSERT_TRUE(displaysRead(model));
    EXPECT_EQ(model.summary(), QStringLiteral("Mirroring · 1 display"));
    for (int i = 0; i < 5; ++i)
        model.read();
    ASSERT_TRUE(displaysRead(model));
    EXPECT_EQ(onUi, 0);
    // One read from construction, one for the first call of the burst and one for the other four
    // merged together; unmerged calls would make six. The wait above returns after the first of
    // the burst, so the last may not have started, hence a limit and not an exact count.
    EXPECT_LE(reads, 3);
}

// A real X server with RandR: a second output switched on, then mirrored and extended again
// by the tile, with the state read back from the server each time.
TEST(DisplayMirroring, OnARealXServer)
{
    XorgDummy server;
    if (server.display().isEmpty())
        GTEST_SKIP() << "Xorg with the dummy driver did not start here";
    const QByteArray display = server.display();
    MirroringModel model([display] { return DisplayMirroring::readOutputs(display); },
                         [](const QString &tool, const QStringList &args, QObject *context, CommandRunner::Callback done) {
                             CommandRunner::run(tool, args, context, std::move(done));
                         },
                         true, display);
    ASSERT_TRUE(displaysRead(model));
    EXPECT_EQ(model.summary(), QStringLiteral("No display by cable"));

    // An output accepts only modes attached to it, so 1024x768 is added before it is selected.
    ASSERT_TRUE(server.xrandr({"--addmode", "DUMMY1", "1024x768"}));
    ASSERT_TRUE(server.xrandr({"--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0"}));
    // The dummy outputs have no hot-plug: a full query stands in for the server noticing one.
    ASSERT_TRUE(server.xrandr({"--query"}));
    ASSERT_TRUE(displaysRead(model, true));
    EXPECT_EQ(model.summary(), QStringLiteral("Extended · 1 display"));

    QSignalSpy switched(&model, &MirroringModel::switched);
    model.toggle();
    ASSERT_TRUE(switched.wait(10000));
    EXPECT_TRUE(model.isMirrored());
    EXPECT_EQ(model.summary(), QStringLiteral("Mirroring · 1 display"));

    model.toggle();
    ASSERT_TRUE(switched.wait(10000));
    EXPECT_FALSE(model.isMirrored());
    EXPECT_EQ(model.summary(), QStringLiteral("Extended · 1 display"));
}

TEST(DisplayMirroring, OnXvfbNothingIsConnectedBesideTheScreen)
{
    XvfbServer xvfb;
    if (xvfb.display().isEmpty())
        GTEST_SKIP() << "Xvfb did not start";
    const QByteArray display = xvfb.display();
    MirroringModel model([display] { return DisplayMirroring::readOutputs(display); }, noRunner(), true, display);
    ASSERT_TRUE(displaysRead(model));
    EXPECT_EQ(model.summary(), QStringLiteral("No display by cable"));
    EXPECT_EQ(model.externalCount(), 0);
    EXPECT_TRUE(DisplayMirroring::readOutputs(":999").isEmpty());
}

// GNOME on Wayland: the tile reads the compositor's displays, mirrors them with one persistent
// arrangement at a resolution both share, and follows changes the compositor announces.
TEST(CompositorMirroring, ReadsSwitchesAndFollowsTheCompositor)
{
    // Declared first so that it is destroyed last, after the compositor and the model that hold
    // connections to it.
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    StandInDisplayConfig compositor(bus.connect(QStringLiteral("compositor")), laptopAndDisplay());
    ASSERT_TRUE(compositor.isUp());
    MirroringModel model(noOutputs(), bus.connect(QStringLiteral("app")), 5000);
    ASSERT_TRUE(eventually([&] { return model.externalCount() == 1; }, 5000));
    EXPECT_EQ(model.summary(), QStringLiteral("Extended · 1 display"));
    EXPECT_TRUE(model.canSwitch());
    EXPECT_TRUE(model.problemText().isEmpty());

    QSignalSpy switched(&model, &MirroringModel::switched);
    model.toggle();
    ASSERT_TRUE(switched.wait(5000));
    ASSERT_EQ(compositor.applied.size(), 1);
    EXPECT_EQ(compositor.methods, QList<uint>{MutterDisplayConfig::persistent});
    // One logical monitor holding both displays is what mirroring means here. Both take 1920x1080,
    // the size they share, although neither has it as its best.
    EXPECT_EQ(compositor.applied.first(),
              (QList<MutterLogicalConfig>{{0, 0, 1, 0, true, {{"eDP-1", "1920x1080"}, {"DP-1", "1920x1080"}}}}));
    ASSERT_TRUE(eventually([&] { return model.isMirrored(); }, 5000));
    EXPECT_EQ(model.summary(), QStringLiteral("Mirroring · 1 display"));

    // Back: each display at its own best mode, the second to the right of the panel.
    model.toggle();
    ASSERT_TRUE(switched.wait(5000));
    ASSERT_EQ(compositor.applied.size(), 2);
    // The second display starts at x = 2560, the width of the panel's mode at scale 1.
    EXPECT_EQ(compositor.applied.last(), (QList<MutterLogicalConfig>{{0, 0, 1, 0, true, {{"eDP-1", "2560x1600"}}},
                                                                     {2560, 0, 1, 0, false, {{"DP-1", "3840x2160"}}}}));
    ASSERT_TRUE(eventually([&] { return !model.isMirrored(); }, 5000));

    // The display unplugged elsewhere: the compositor says so and the tile follows.
    MutterState unplugged = laptopAndDisplay();
    // Both lists lose DP-1, so that no logical monitor names a display that is gone. The serial of
    // 3 in this copy does not matter: change() sets it to 6 after the two switches.
    unplugged.monitors.removeLast();
    unplugged.logicalMonitors.removeLast();
    compositor.change(unplugged);
    ASSERT_TRUE(eventually([&] { return model.externalCount() == 0; }, 5000));
    EXPECT_EQ(model.summary(), QStringLiteral("No display by cable"));
}

// Where switching cannot be done the tile says why, and never claims a switch it did not make.
TEST(CompositorMirroring, SaysWhyItCannotSwitch)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();

    // Not GNOME: the displays come from XWayland and cannot be switched.
    {
        const QList<DisplayOutput> outputs{output("XWAYLAND0", true, QPoint(0, 0), true),
                                           output("XWAYLAND1", true, QPoint(1920, 0))};
        // Nothing on the bus owns the compositor's name here, so the model falls back to the
        // outputs from the reader.
        MirroringModel model([&] { return outputs; }, bus.connect(QStringLiteral("plain")), 5000);
        ASSERT_TRUE(eventually([&] { return model.problem() == MirroringModel::Problem::NoService; }, 5000));
        EXPECT_TRUE(eventually([&] { return model.summary() == QStringLiteral("Extended · 1 display"); }, 5000));
        EXPECT_FALSE(model.canSwitch());
        EXPECT_FALSE(model.problemText().isEmpty());
    }

    // Displays without a resolution in common cannot mirror; a click asks for nothing.
    {
        MutterState state = laptopAndDisplay();
        // Takes 1920x1080 from the second display and leaves it 3840x2160, which the panel lacks.
        state.monitors[1].modes.removeLast();
        StandInDisplayConfig compositor(bus.connect(QStringLiteral("unshared")), state);
        MirroringModel model(noOutputs(), bus.connect(QStringLiteral("app1")), 5000);
        ASSERT_TRUE(eventually([&] { return model.problem() == MirroringModel::Problem::NoCommonMode; }, 5000));
        EXPECT_EQ(model.summary(), QStringLiteral("Extended · 1 display"));
        EXPECT_FALSE(model.canSwitch());
        model.toggle();
        // There is no signal to wait for when nothing is sent, so this leaves time for a wrong
        // request to arrive.
        QTest::qWait(200);
        EXPECT_TRUE(compositor.applied.isEmpty());
    }

    // A compositor that holds its answers: said within the bound, not after the bus's own 25 s.
    const struct
    {
        const char *name;
        bool answersReads, answersChanges, refuses;
        MirroringModel::Problem problem;
    } failures[] = {
        {"reads held", false, false, false, MirroringModel::Problem::NoAnswer},
        {"change held", true, false, false, MirroringModel::Problem::NoAnswer},
        {"change refused", true, true, true, MirroringModel::Problem::Refused},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        StandInDisplayConfig compositor(bus.connect(QLatin1String(f.name)), laptopAndDisplay());
        compositor.answersReads = f.answersReads;
        compositor.answersChanges = f.answersChanges;
        compositor.refusesChanges = f.refuses;
        // With a bound of 500 ms the problem shows up well inside the 5 seconds allowed below, and
        // a model that waited for the bus's own timeout would fail there.
        MirroringModel model(noOutputs(), bus.connect(QLatin1String(f.name) + QLatin1String(" app")), 500);
        QSignalSpy switched(&model, &MirroringModel::switched);
        if (f.answersReads) {
            ASSERT_TRUE(eventually([&] { return model.externalCount() == 1; }, 5000));
            model.toggle();
        }
        ASSERT_TRUE(eventually([&] { return model.problem() == f.problem; }, 5000));
        EXPECT_FALSE(model.problemText().isEmpty());
        EXPECT_FALSE(model.isMirrored());
        // The signal stands for a change that took effect, so held and refused ones must not emit
        // it.
        EXPECT_TRUE(switched.isEmpty());
        // A held read leaves the tile as it was: nothing to switch shown, nothing claimed.
        if (!f.answersReads)
            EXPECT_EQ(model.summary(), QStringLiteral("No display by cable"));
    }
}
