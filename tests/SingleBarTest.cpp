// Two starts of the program on one session bus: the second hands its option to the first and
// ends, so there is never a second bar.

#include <QProcess>

#include <gtest/gtest.h>

#include "harness/BarProgram.h"
#include "harness/Eventually.h"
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
