/*
 * Checks which texts count as a desktop id and how XdgDesktopApps finds and starts the default
 * program for a MIME type. Shell scripts in a temporary folder take the place of xdg-mime and gio,
 * and the tests read the files these leave to see which arguments arrived. open() turns the
 * asynchronous answer into a return value by running an event loop until the callback comes.
 */
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "Platform/DesktopApps.h"

namespace {

TEST(DesktopApps, OnlyPlainDesktopIdsAreTaken)
{
    const std::pair<const char *, const char *> cases[] = {
        {"org.gnome.Calendar.desktop\n", "org.gnome.Calendar.desktop"},
        {"  thunderbird.desktop  \n", "thunderbird.desktop"},
        {"", ""},
        {"\n", ""},
        {"calendar", ""},
        {"../../bin/evil.desktop", ""},
        {"/usr/share/applications/x.desktop", ""},
        {"--help.desktop", ""},
        {"a b.desktop", ""},
    };
    for (const auto &[out, id] : cases)
        EXPECT_EQ(XdgDesktopApps::desktopId(out), QString::fromLatin1(id)) << out;
}

// Fake xdg-mime and gio: the first answers with a fixed id, the second records its arguments.
struct Tools
{
    QTemporaryDir dir;
    XdgDesktopApps::Tools paths;

    explicit Tools(const QByteArray &answer)
    {
        // The answer becomes printf's format inside single quotes, so a backslash and an n in it
        // print as a line break. A quote or a percent sign in an answer would change the script.
        paths.xdgMime = write("xdg-mime", "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/query\"\nprintf '" + answer + "'\n");
        paths.gio = write("gio", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/launched\"\n");
    }
    QString write(const char *name, const QByteArray &script)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(script);
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return f.fileName();
    }
    QByteArray read(const char *name) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // A file that does not exist reads as empty, which is how a test sees that gio was not
        // started.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

DesktopApps::Result open(XdgDesktopApps &apps)
{
    std::optional<DesktopApps::Result> result;
    QEventLoop loop;
    apps.openDefaultApplication(QStringLiteral("text/calendar"), [&](DesktopApps::Result r) {
        result = r;
        loop.quit();
    });
    // The callback may have run before the call returned. quit() has no effect on a loop that is
    // not running yet, so exec() would then sit out the full ten seconds.
    if (!result) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result.value_or(DesktopApps::Result::LaunchFailed);
}

TEST(DesktopApps, LaunchesTheDefaultCalendarEntry)
{
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(apps);
    QFile entry(apps + QStringLiteral("/test-calendar.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Cal\nExec=true\n");
    entry.close();

    Tools tools("test-calendar.desktop\\n");
    XdgDesktopApps desktop(tools.paths);
    EXPECT_EQ(open(desktop), DesktopApps::Result::Opened);
    EXPECT_EQ(tools.read("query"), QByteArray("query default text/calendar\n"));
    // gio runs detached; give it a moment to write down what it was asked.
    for (int i = 0; i < 100 && tools.read("launched").isEmpty(); ++i)
        QThread::msleep(20);
    EXPECT_EQ(tools.read("launched"), "launch\n" + entry.fileName().toUtf8() + "\n");
}

TEST(DesktopApps, NoHandlerIsReportedQuietly)
{
    // No answer, a well-formed id without an entry file, and an id refused for its leading dash
    // all give the same result, and gio is not run.
    for (const QByteArray &answer : {QByteArray(""), QByteArray("missing-app.desktop\\n"), QByteArray("-x.desktop")}) {
        Tools tools(answer);
        XdgDesktopApps desktop(tools.paths);
        EXPECT_EQ(open(desktop), DesktopApps::Result::NoHandler) << answer.constData();
        EXPECT_TRUE(tools.read("launched").isEmpty());
    }
    XdgDesktopApps noTool(XdgDesktopApps::Tools{QStringLiteral("/nonexistent/xdg-mime"), QStringLiteral("gio")});
    EXPECT_EQ(open(noTool), DesktopApps::Result::NoHandler);
}

} // namespace
