// The program itself on a private X server: its bar hides and comes back at Alt+Super+L typed
// on the keyboard, whichever window has the focus, or pressed through the desktop's shortcuts
// portal on a Wayland session.

#include <QProcess>

#include <gtest/gtest.h>

#include "harness/BarProgram.h"
#include "harness/Eventually.h"
#include "harness/StandInShortcutsPortal.h"

TEST(BarHotKey, AltSuperLHidesAndShowsTheRunningBar)
{
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    const XvfbServer &server = world.server;
    QProcess tamsel;
    startBarProgram(tamsel, world.environment());
    ASSERT_TRUE(tamsel.waitForStarted(5000));

    const auto barVisible = [&] { return visibleBars(server) > 0; };
    const auto typeHotKey = [&] {
        return server.run(QStringLiteral("/usr/bin/xdotool"),
                          {QStringLiteral("key"), QStringLiteral("alt+super+l")})
            .has_value();
    };

    // Generous limits: a sanitizer build starting among many parallel tests can be slow.
    // The keys are grabbed before the bar is first shown: a visible bar answers them.
    ASSERT_TRUE(eventually(barVisible, 40000)) << "the bar never showed";
    ASSERT_TRUE(typeHotKey());
    ASSERT_TRUE(eventually([&] { return !barVisible(); }, 30000)) << "the bar did not hide";
    ASSERT_TRUE(typeHotKey());
    EXPECT_TRUE(eventually(barVisible, 30000)) << "the bar did not come back";
    EXPECT_EQ(tamsel.state(), QProcess::Running);

    stopBarProgram(tamsel);
}

TEST(BarHotKey, ThePortalsPressHidesAndShowsTheRunningBar)
{
    BarWorld world;
    ASSERT_EQ(world.problem(), "");
    StandInShortcutsPortal portal(world.bus.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.isUp());
    QProcessEnvironment env = world.environment();
    // The bar's window still goes through the X server (XWayland on a real desktop).
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    QProcess tamsel;
    startBarProgram(tamsel, env);
    ASSERT_TRUE(tamsel.waitForStarted(5000));

    const auto barVisible = [&] { return visibleBars(world.server) > 0; };
    ASSERT_TRUE(eventually(barVisible, 40000)) << "the bar never showed";
    ASSERT_TRUE(eventually([&] { return portal.bound.size() == 3; }, 30000)) << "no shortcuts bound";
    EXPECT_EQ(portal.registeredIds, QStringList{QStringLiteral("app.tamsel.Tamsel")});
    EXPECT_EQ(portal.bound.first().properties.value(QStringLiteral("preferred_trigger")).toString(),
              QStringLiteral("ALT+LOGO+l"));

    portal.activate(QStringLiteral("toggle-bar"));
    ASSERT_TRUE(eventually([&] { return !barVisible(); }, 30000)) << "the bar did not hide";
    portal.activate(QStringLiteral("toggle-bar"));
    EXPECT_TRUE(eventually(barVisible, 30000)) << "the bar did not come back";

    stopBarProgram(tamsel);
}
