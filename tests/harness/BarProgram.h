#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "harness/ChildDefaults.h"
#include "harness/PrivateBus.h"
#include "harness/XvfbServer.h"

#include <string>

// The program of this build in sample mode on a private X server and bus, with a throwaway home:
// for tests that drive the running bar from outside.
inline QProcessEnvironment barProgramEnvironment(const XvfbServer &server, const PrivateBus &bus,
                                                 const QTemporaryDir &home)
{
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
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    keepCalendarsLocal(home.filePath(QStringLiteral("config")));
    return env;
}

// What a test of the running bar needs: a display, a session bus and a home of its own.
struct BarWorld
{
    XvfbServer server;
    PrivateBus bus;
    QTemporaryDir home;

    // Empty when all is up, else what is missing.
    std::string problem() const
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/xdotool")))
            return "no xdotool";
        if (server.display().isEmpty())
            return "Xvfb did not start";
        if (!bus.isUp())
            return bus.error().toStdString();
        return {};
    }
    QProcessEnvironment environment() const { return barProgramEnvironment(server, bus, home); }
};

inline void startBarProgram(QProcess &program, const QProcessEnvironment &env,
                            const QStringList &arguments = {})
{
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), arguments);
}

inline void stopBarProgram(QProcess &program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
}

// How many bar windows are mapped on the display.
inline int visibleBars(const XvfbServer &server)
{
    const std::optional<QString> ids = server.run(
        QStringLiteral("/usr/bin/xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
         QStringLiteral("^Tamsel$")});
    return ids ? int(ids->split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) : 0;
}
