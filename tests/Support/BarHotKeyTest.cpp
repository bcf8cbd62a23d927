// The program itself on a private X server: its bar hides and comes back at Alt+Super+L typed
// on the keyboard, whichever window has the focus.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "harness/ChildDefaults.h"
#include "harness/Eventually.h"
#include "harness/XvfbServer.h"

TEST(BarHotKey, AltSuperLHidesAndShowsTheRunningBar)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/xdotool")));
    XvfbServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";

    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    useOwnBus(env, bus);
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char *dir : {"CONFIG", "DATA", "CACHE"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(dir)),
                   home.filePath(QString::fromLatin1(dir).toLower()));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    env.insert(QStringLiteral("TAMSEL_DEMO"), QStringLiteral("1"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    keepCalendarsLocal(home.filePath(QStringLiteral("config")));
    QProcess tamsel;
    tamsel.setProcessEnvironment(env);
    tamsel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tamsel.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), {});
    ASSERT_TRUE(tamsel.waitForStarted(5000));

    const auto barVisible = [&] {
        const std::optional<QString> ids = server.run(
            QStringLiteral("/usr/bin/xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^Tamsel$")});
        return ids && !ids->isEmpty();
    };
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

    tamsel.terminate();
    if (!tamsel.waitForFinished(5000)) {
        tamsel.kill();
        tamsel.waitForFinished();
    }
}
