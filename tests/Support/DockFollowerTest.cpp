#include "Support/DockFollower.h"

#include "Platform/GnomeDockPreferences.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"

#include "fakes/FakeDockPreferences.h"
#include "harness/TempConfig.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "harness/Eventually.h"

#include <vector>

using namespace std::chrono_literals;

namespace {

// Where the placement before the dock hid is stored; a stored file keeps this name.
const QString kStoredKey = QStringLiteral("placementBeforeDockHid");

// A settings store of its own, a dock the test controls and a follower between them.
struct Rig
{
    Rig() : follower(prefs, std::unique_ptr<DockPreferences>(dock)) {}

    // "hide", "show" (the dock's own hiding), "dock <edge>", "follow on|off",
    // "user <placement>", "stored <text>" (the remembered placement), "forget stored".
    void perform(const QString &action)
    {
        const QStringList words = action.split(QLatin1Char(' '));
        const QString &verb = words[0];
        if (verb == QLatin1String("hide") || verb == QLatin1String("show"))
            dock->state.autoHide = verb == QLatin1String("hide");
        else if (verb == QLatin1String("dock"))
            dock->state.orientation = words[1];
        else if (verb == QLatin1String("follow"))
            prefs.setFollowDockAutoHide(words[1] == QLatin1String("on"));
        else if (verb == QLatin1String("user"))
            prefs.setPlacement(*fromRawValue<DockPlacement>(words[1]));
        else if (verb == QLatin1String("stored"))
            prefs.defaults().set(kStoredKey, words[1]);
        else if (verb == QLatin1String("forget"))
            prefs.defaults().remove(kStoredKey);
        else
            ADD_FAILURE() << "unknown step " << action.toStdString();
    }

    std::optional<QString> stored() const
    {
        return prefs.defaults().string(kStoredKey);
    }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakeDockPreferences *dock = new FakeDockPreferences;
    DockFollower follower;
};

struct Step
{
    const char *action;
    DockPlacement expected; // the bar's placement after the check that follows the action
};

struct Sequence
{
    const char *name;
    DockPlacement initialPlacement;
    bool dockHidesAtStart;
    std::vector<Step> steps;
    std::optional<QString> storedAtEnd; // the remembered placement; nothing when absent
};

} // namespace

TEST(DockFollower, FollowsTheDockOnlyOnChangesItSees)
{
    using P = DockPlacement;
    const Sequence sequences[] = {
        {"above the Dock: hiding moves to the bottom edge and back", P::aboveDock, false,
         {{"hide", P::bottomEdge}, {"show", P::aboveDock}, {"hide", P::bottomEdge}},
         "aboveDock"},
        {"left: back to left", P::left, false, {{"hide", P::bottomEdge}, {"show", P::left}},
         "left"},
        {"a placement chosen while the Dock hides is left alone", P::top, false,
         {{"hide", P::bottomEdge}, {"user free", P::free}, {"show", P::free}}, "top"},
        {"already at the bottom edge: nothing to remember", P::bottomEdge, false,
         {{"hide", P::bottomEdge}, {"show", P::aboveDock}}, std::nullopt},
        {"a Dock hiding at start moves nothing until it changes", P::right, true,
         {{"user right", P::right}, {"show", P::right}, {"hide", P::bottomEdge}}, "right"},
        {"Dock at the side: changes are recorded but never move the bar", P::aboveDock, false,
         {{"dock left", P::aboveDock}, {"hide", P::aboveDock}, {"dock bottom", P::aboveDock},
          {"show", P::aboveDock}, {"hide", P::bottomEdge}},
         "aboveDock"},
        {"following off: recorded and ignored; on again waits for the next change",
         P::aboveDock, false,
         {{"follow off", P::aboveDock}, {"hide", P::aboveDock}, {"follow on", P::aboveDock},
          {"show", P::aboveDock}, {"hide", P::bottomEdge}},
         "aboveDock"},
        {"following turned off while hidden keeps the bottom edge", P::top, false,
         {{"hide", P::bottomEdge}, {"follow off", P::bottomEdge}, {"show", P::bottomEdge}},
         "top"},
        {"an unknown remembered placement restores above the Dock", P::left, false,
         {{"hide", P::bottomEdge}, {"stored sideways", P::bottomEdge}, {"show", P::aboveDock}},
         "sideways"},
        {"a missing remembered placement restores above the Dock", P::free, false,
         {{"hide", P::bottomEdge}, {"forget stored", P::bottomEdge}, {"show", P::aboveDock}},
         std::nullopt},
    };

    for (const Sequence &s : sequences) {
        SCOPED_TRACE(s.name);
        Rig rig;
        rig.prefs.setPlacement(s.initialPlacement);
        rig.prefs.setFollowDockAutoHide(true);
        rig.dock->state.autoHide = s.dockHidesAtStart;
        rig.follower.start();
        EXPECT_EQ(rig.prefs.placement(), s.initialPlacement) << "the first check only learns";
        EXPECT_EQ(rig.follower.lastAutoHide(), s.dockHidesAtStart);

        for (const Step &step : s.steps) {
            SCOPED_TRACE(step.action);
            rig.perform(QString::fromLatin1(step.action));
            rig.follower.check();
            EXPECT_EQ(rawValue(rig.prefs.placement()), rawValue(step.expected));
        }
        EXPECT_EQ(rig.stored(), s.storedAtEnd);
    }
}

// The dock is heard through the desktop's announcements, and only while following is on: no
// reads on a schedule, none at all with following off.
TEST(DockFollower, HearsTheDockOnlyWhileFollowing)
{
    {
        Rig rig;
        rig.prefs.setFollowDockAutoHide(false);
        rig.follower.start();
        rig.follower.start(); // started twice still starts once
        EXPECT_EQ(rig.dock->reads, 0);
        EXPECT_FALSE(rig.follower.isFollowing());

        rig.prefs.setFollowDockAutoHide(true);
        EXPECT_TRUE(rig.follower.isFollowing());
        EXPECT_EQ(rig.dock->reads, 1);
        EXPECT_EQ(rig.dock->watches, 1);
        rig.dock->state.autoHide = true;
        rig.dock->announce();
        EXPECT_EQ(rig.prefs.placement(), DockPlacement::bottomEdge);
        QTest::qWait(50);
        EXPECT_EQ(rig.dock->reads, 2) << "read other than on an announcement";

        // Off: the watch goes; on again, the state is learnt afresh and a hiding dock moves nothing.
        rig.prefs.setFollowDockAutoHide(false);
        EXPECT_FALSE(rig.dock->watched());
        rig.dock->state.autoHide = false;
        rig.prefs.setPlacement(DockPlacement::top);
        rig.dock->state.autoHide = true;
        rig.prefs.setFollowDockAutoHide(true);
        EXPECT_EQ(rig.prefs.placement(), DockPlacement::top);
        EXPECT_EQ(rig.dock->watches, 2);
    }
    {
        Rig rig;
        rig.dock->source = false;
        rig.follower.start();
        EXPECT_FALSE(rig.follower.isFollowing());
        EXPECT_EQ(rig.dock->reads, 1);
        EXPECT_EQ(rig.dock->watches, 0);
        EXPECT_EQ(rig.follower.lastAutoHide(), false);
    }
}

TEST(DockFollower, SlowReadsDoNotPileUp)
{
    Rig rig;
    rig.dock->holdReads = true;
    rig.follower.check();
    rig.follower.check();
    rig.follower.check();
    EXPECT_EQ(rig.dock->reads, 1);
    EXPECT_EQ(rig.follower.lastAutoHide(), std::nullopt);
    rig.dock->answer();
    EXPECT_EQ(rig.follower.lastAutoHide(), false);
    rig.follower.check();
    EXPECT_EQ(rig.dock->reads, 2);
}

TEST(GnomeDockPreferences, ReadsTheDockSettings)
{
    const QString prefix = GnomeDockPreferences::schema + QLatin1Char(' ');
    const auto listing = [&](const char *fixed, const char *autohide, const char *intellihide,
                             const char *position) {
        QStringList lines{prefix + QStringLiteral("animation-time 0.20000000000000001")};
        if (fixed)
            lines << prefix + QStringLiteral("dock-fixed ") + QLatin1String(fixed);
        if (autohide)
            lines << prefix + QStringLiteral("autohide ") + QLatin1String(autohide);
        if (intellihide)
            lines << prefix + QStringLiteral("intellihide ") + QLatin1String(intellihide);
        if (position)
            lines << prefix + QStringLiteral("dock-position ") + QLatin1String(position);
        lines << prefix + QStringLiteral("custom-theme-shrink false");
        return lines.join(QLatin1Char('\n'));
    };
    struct Case
    {
        const char *name;
        QString listing;
        bool autoHide;
        const char *orientation;
    };
    const Case cases[] = {
        {"fixed dock", listing("true", "true", "true", "'BOTTOM'"), false, "bottom"},
        {"auto-hiding", listing("false", "true", "false", "'BOTTOM'"), true, "bottom"},
        {"hiding when covered", listing("false", "false", "true", "'LEFT'"), true, "left"},
        {"never shown is not hiding", listing("false", "false", "false", "'RIGHT'"), false,
         "right"},
        {"top", listing("true", nullptr, nullptr, "'TOP'"), false, "top"},
        {"missing keys", listing(nullptr, nullptr, nullptr, nullptr), false, "bottom"},
        {"unknown position", listing("false", "true", "true", "'SIDEWAYS'"), true, "bottom"},
        {"another schema's keys", QStringLiteral("org.other dock-fixed false\norg.other autohide true"),
         false, "bottom"},
        {"garbage", QStringLiteral("\n\n  \x01 dock-fixed\n"), false, "bottom"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DockPreferences::State state = GnomeDockPreferences::parse(c.listing);
        EXPECT_EQ(state.autoHide, c.autoHide);
        EXPECT_EQ(state.orientation, QString::fromLatin1(c.orientation));
    }
}

TEST(GnomeDockPreferences, ReadsThroughTheToolWithoutBlocking)
{
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("gsettings"));
    const auto writeTool = [&](const QByteArray &body) {
        QFile file(tool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const auto read = [&] {
        GnomeDockPreferences reader(tool);
        std::optional<DockPreferences::State> got;
        QObject context;
        reader.read(&context, [&](DockPreferences::State state) { got = state; });
        EXPECT_FALSE(got.has_value()) << "the tool's answer comes later";
        EXPECT_TRUE(eventually([&] { return got.has_value(); }, 10000));
        return got.value_or(DockPreferences::State{true, QStringLiteral("?")});
    };

    // The tool is asked for exactly the one schema.
    writeTool("[ \"$1 $2\" = 'list-recursively " + GnomeDockPreferences::schema.toLatin1()
              + "' ] || exit 2\n"
                "echo '" + GnomeDockPreferences::schema.toLatin1() + " dock-fixed false'\n"
                "echo '" + GnomeDockPreferences::schema.toLatin1() + " autohide true'\n"
                "echo '" + GnomeDockPreferences::schema.toLatin1() + " dock-position '\\''LEFT'\\'\n");
    EXPECT_EQ(read(), (DockPreferences::State{true, QStringLiteral("left")}));

    // No such schema: the tool fails, which reads as no dock.
    writeTool("echo 'No such schema' >&2; exit 1\n");
    EXPECT_EQ(read(), DockPreferences::State{});

    EXPECT_TRUE(GnomeDockPreferences(tool).hasSource());
    EXPECT_FALSE(GnomeDockPreferences(dir.filePath(QStringLiteral("missing"))).hasSource());

    // A watch is one monitor of the schema, heard on each line it prints, gone with the watch.
    writeTool("[ \"$1 $2\" = 'monitor " + GnomeDockPreferences::schema.toLatin1()
              + "' ] || exit 2\n"
                "echo 'autohide: true'; echo 'dock-fixed: false'\nexec sleep 60\n");
    QObject context;
    int heard = 0;
    QPointer<QObject> watch = GnomeDockPreferences(tool).watch(&context, [&] { ++heard; });
    ASSERT_TRUE(watch);
    EXPECT_TRUE(eventually([&] { return heard >= 1; }, 10000));
    auto *monitor = qobject_cast<QProcess *>(watch.data());
    ASSERT_TRUE(monitor);
    const qint64 pid = monitor->processId();
    EXPECT_GT(pid, 0);
    delete watch.data();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))) << "the monitor outlived its watch";
}

