// Two starts of the program on one session bus: the second hands its option to the first and
// ends, so there is never a second bar.

#include <QProcess>

#include <gtest/gtest.h>

#include "harness/BarProgram.h"
#include "harness/Eventually.h"
#include "harness/StandInShortcutsPortal.h"
#include "harness/SwaySession.h"

namespace {

// A later start with `arguments`: its exit code, or -1 when it did not end by itself.
int runLater(const QProcessEnvironment &env, const QStringList &arguments)
{
    QProcess later;
    startBarProgram(later, env, arguments);
    if (!later.waitForFinished(60000)) {
        stopBarProgram(later);
        return -1;
    }
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

struct Finished
{
    int code = -1;
    QString out;
    QString err;
};

// A later start that is expected to end: its exit code (-1: it crashed or did not end) and what
// it wrote.
Finished runCapturing(const QProcessEnvironment &env, const QStringList &arguments)
{
    QProcess later;
    later.setProcessEnvironment(env);
    later.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), arguments);
    Finished result;
    if (!later.waitForFinished(60000)) {
        stopBarProgram(later);
        return result;
    }
    result.code = later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
    result.out = QString::fromLocal8Bit(later.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(later.readAllStandardError());
    return result;
}

} // namespace

TEST(SingleBar, LaterStartsDriveTheRunningBarAndEnd)
{
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    const XvfbServer &server = world.server;
    const QProcessEnvironment env = world.environment();

    // With nothing running, --quit has nobody to end and starts nothing; nonsense is refused.
    EXPECT_EQ(runLater(env, {QStringLiteral("--quit")}), 0);
    EXPECT_EQ(runLater(env, {QStringLiteral("--toggle")}), 2);

    QProcess first;
    startBarProgram(first, env);
    ASSERT_TRUE(first.waitForStarted(5000));
    ASSERT_TRUE(eventually([&] { return visibleBars(server) == 1; }, 40000)) << "the bar never showed";

    EXPECT_EQ(runLater(env, {QStringLiteral("--toggle-bar")}), 0);
    EXPECT_TRUE(eventually([&] { return visibleBars(server) == 0; }, 20000)) << "the bar did not hide";
    // A plain start, as the autostart entry or a launcher makes it, brings the one bar back.
    EXPECT_EQ(runLater(env, {}), 0);
    EXPECT_TRUE(eventually([&] { return visibleBars(server) == 1; }, 20000)) << "the bar did not come back";
    EXPECT_EQ(visibleBars(server), 1);

    EXPECT_EQ(runLater(env, {QStringLiteral("--quit")}), 0);
    // --quit returns once the bar let go of its name, so the first is ending already.
    EXPECT_TRUE(first.waitForFinished(20000)) << "the running bar did not quit";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    stopBarProgram(first);
}

// In a Wayland session (a headless sway; the bar itself stays an X11 client) the command is
// how compositors without the shortcuts portal reach the bar.
TEST(SingleBar, TheCommandTogglesTheBarInAWaylandSession)
{
    SwaySession sway;
    if (!sway.isUp())
        GTEST_SKIP() << sway.error().toStdString();
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    QProcessEnvironment env = world.environment();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(sway.socket()));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));

    QProcess first;
    startBarProgram(first, env);
    ASSERT_TRUE(first.waitForStarted(5000));
    ASSERT_TRUE(eventually([&] { return visibleBars(world.server) == 1; }, 40000)) << "the bar never showed";
    EXPECT_EQ(runLater(env, {QStringLiteral("--toggle-bar")}), 0);
    EXPECT_TRUE(eventually([&] { return visibleBars(world.server) == 0; }, 20000)) << "the bar did not hide";
    EXPECT_EQ(runLater(env, {QStringLiteral("--toggle-bar")}), 0);
    EXPECT_TRUE(eventually([&] { return visibleBars(world.server) == 1; }, 20000)) << "the bar did not come back";
    EXPECT_EQ(runLater(env, {QStringLiteral("--quit")}), 0);
    EXPECT_TRUE(first.waitForFinished(20000)) << "the running bar did not quit";
    stopBarProgram(first);
}

// A start that meets a bar on its way out (it ends instead of answering, as after "Restart
// Now") waits for the name to be free, takes it and becomes the bar.
TEST(SingleBar, AStartWhileTheBarQuitsBecomesTheBar)
{
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    const QProcessEnvironment env = world.environment();
    QProcess quitting;
    quitting.setProcessEnvironment(env);
    quitting.start(QStringLiteral(TAMSEL_BUILD_DIR "/tests/quitting_instance"));
    ASSERT_TRUE(quitting.waitForReadyRead(20000)) << "the stand-in never held the name";

    QProcess next;
    startBarProgram(next, env);
    ASSERT_TRUE(next.waitForStarted(5000));
    EXPECT_TRUE(eventually([&] { return visibleBars(world.server) == 1 || next.state() == QProcess::NotRunning; },
                           40000));
    EXPECT_EQ(next.state(), QProcess::Running) << "ended with " << next.exitCode();
    EXPECT_EQ(visibleBars(world.server), 1);
    EXPECT_EQ(runLater(env, {QStringLiteral("--quit")}), 0);
    EXPECT_TRUE(next.waitForFinished(20000));
    stopBarProgram(next);
    stopBarProgram(quitting);
}

// Without any display (a terminal, a Wayland session without XWayland) the usage and the
// hand-over still work; only a start that would have to show the bar says it cannot. A panel
// whose tile is not on the bar (neither is, on the default bar) is not opened, and the
// command says why.
TEST(SingleBar, WithoutADisplayTheCommandsStillWork)
{
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    const QProcessEnvironment env = world.environment();
    QProcessEnvironment bare = env;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        bare.remove(QLatin1String(name));

    const struct
    {
        const char *argument;
        int code;
        const char *says;
    } alone[] = {
        {"--help", 0, "Usage: tamsel"},
        {"--quit", 0, ""},
        {"--toggle-bar", 1, "no display"},
    };
    for (const auto &c : alone) {
        const Finished run = runCapturing(bare, {QLatin1String(c.argument)});
        EXPECT_EQ(run.code, c.code) << c.argument << ": " << run.err.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QLatin1String(c.says))) << c.argument;
    }

    QProcess first;
    startBarProgram(first, env);
    ASSERT_TRUE(first.waitForStarted(5000));
    ASSERT_TRUE(eventually([&] { return visibleBars(world.server) == 1; }, 40000)) << "the bar never showed";
    const struct
    {
        const char *argument;
        int code;
        const char *says;
        int barsAfter;
    } handedOver[] = {
        {"--show-ask", 1, "is not on the bar", 1},
        {"--show-quick-send", 1, "is not on the bar", 1},
        {"--toggle-bar", 0, "", 0},
    };
    for (const auto &c : handedOver) {
        const Finished run = runCapturing(bare, {QLatin1String(c.argument)});
        EXPECT_EQ(run.code, c.code) << c.argument << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << c.argument << ": " << run.err.toStdString();
        EXPECT_TRUE(eventually([&] { return visibleBars(world.server) == c.barsAfter; }, 20000)) << c.argument;
    }
    EXPECT_EQ(runCapturing(bare, {QStringLiteral("--quit")}).code, 0);
    EXPECT_TRUE(first.waitForFinished(20000)) << "the running bar did not quit";
    stopBarProgram(first);
}

// On a Wayland session the keys come through the desktop's shortcuts portal: one that comes up
// after the bar is used, and after it restarts (another process takes its name) the keys are
// bound in the new one and its presses reach the bar.
TEST(SingleBar, HotKeysFollowTheShortcutsPortalThroughARestart)
{
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    QProcessEnvironment env = world.environment();
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));

    QProcess bar;
    startBarProgram(bar, env);
    ASSERT_TRUE(bar.waitForStarted(5000));
    ASSERT_TRUE(eventually([&] { return visibleBars(world.server) == 1; }, 40000)) << "the bar never showed";

    const auto bindsAndToggles = [&](StandInShortcutsPortal &portal, int barsAfter) {
        if (!eventually([&] { return portal.bound.size() == 3; }, 20000))
            return ::testing::AssertionFailure() << "the keys were not bound";
        portal.activate(QStringLiteral("toggle-bar"));
        if (!eventually([&] { return visibleBars(world.server) == barsAfter; }, 20000))
            return ::testing::AssertionFailure() << "the press did not toggle the bar";
        return ::testing::AssertionSuccess();
    };
    auto first = std::make_unique<StandInShortcutsPortal>(world.bus.connect(QStringLiteral("portal1")));
    ASSERT_TRUE(first->isUp());
    EXPECT_TRUE(bindsAndToggles(*first, 0)) << "portal that came up after the bar";
    first.reset();
    StandInShortcutsPortal second(world.bus.connect(QStringLiteral("portal2")));
    ASSERT_TRUE(second.isUp());
    EXPECT_TRUE(bindsAndToggles(second, 1)) << "portal after its restart";

    EXPECT_EQ(runLater(env, {QStringLiteral("--quit")}), 0);
    EXPECT_TRUE(bar.waitForFinished(20000));
    stopBarProgram(bar);
}
