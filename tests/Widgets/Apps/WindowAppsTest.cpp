// Which application a window belongs to, and what the apps tile and the switcher make of the
// window list.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/WindowAppResolver.h"
#include "Widgets/Apps/AppSwitcherModel.h"
#include "Widgets/Apps/RunningAppsTracker.h"
#include "fakes/FakeDesktopWindows.h"

namespace {

using Type = DesktopWindow::Type;

// A catalogue of made-up entries and a /proc of made-up processes.
struct World
{
    // Everything the fixture makes up lives under this one temporary folder: apps for the entries,
    // bin for the programs and proc for the processes. QTemporaryDir deletes it with the World, so
    // paths taken from it must not be used afterwards.
    QTemporaryDir dir;
    DesktopEntryCatalogue catalogue{{}};

    // Makes the apps folder real but none of the .desktop files in it; an entry exists only as a
    // record in the catalogue. The folder itself has to exist because a later test makes a
    // symbolic link to it.
    World()
    {
        QDir().mkpath(path("apps"));
        // The order matters for one pair: helper.desktop and mail.desktop carry the same class
        // apart from case, and the one kept out of menus stands first, so taking simply the first
        // match would give the wrong answer. Entries with an empty class can be found only by
        // their id or their program.
        QList<AppEntry> entries = {
            entry("firefox-esr.desktop", "Firefox-esr", "firefox"),
            entry("org.gnome.Calculator.desktop", "", "gnome-calculator"),
            entry("org.example.Viewer.desktop", "", "viewer"),
            entry("helper.desktop", "Mail", "helper", [](AppEntry &e) { e.entry.noDisplay = true; }),
            entry("mail.desktop", "mail", "mailer"),
            entry("gone.desktop", "Gone", "gone", [](AppEntry &e) { e.entry.hidden = true; }),
            entry("tool.desktop", "", "tool"),
        };
        catalogue.setEntries(entries);
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString program(const QString &name) const
    {
        // Leaves an empty file behind before asking for its path, because canonicalFilePath
        // returns an empty string for a file that does not exist. An entry's program is therefore
        // a full path with links resolved.
        const QString p = path("bin/" + name);
        QDir().mkpath(path("bin"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        return QFileInfo(p).canonicalFilePath();
    }
    AppEntry entry(const QString &id, const QString &wmClass, const QString &programName,
                   const std::function<void(AppEntry &)> &tweak = {})
    {
        AppEntry e;
        e.id = id;
        e.path = path("apps/" + id);
        e.identity = DesktopEntryCatalogue::identity(e.path);
        e.entry.type = QStringLiteral("Application");
        e.entry.startupWmClass = wmClass;
        e.program = program(programName);
        // The tweak runs last, so it can override whatever was filled in above.
        if (tweak)
            tweak(e);
        return e;
    }
    // Lays out proc/<pid> the way Linux does: environ as a raw file and exe as a symbolic link to
    // the program. Without an exe argument no link is made, so such a process can be recognised by
    // its environment alone.
    void process(qint64 pid, const QByteArray &environ, const QString &exe = {}) const
    {
        const QString folder = path(QStringLiteral("proc/%1").arg(pid));
        QDir().mkpath(folder);
        QFile f(folder + "/environ");
        f.open(QIODevice::WriteOnly);
        f.write(environ);
        if (!exe.isEmpty())
            QFile::link(exe, folder + "/exe");
    }
    // Expected values go through the same identity call as the entries themselves, so the two
    // compare equal even if the temporary folder is reached through a link.
    QString app(const char *id) const { return DesktopEntryCatalogue::identity(path("apps/" + QString::fromLatin1(id))); }
};

// Ends each variable with a zero byte, the last one too, as the kernel does in
// /proc/<pid>/environ.
QByteArray environ(std::initializer_list<const char *> variables)
{
    QByteArray out;
    for (const char *v : variables)
        out += QByteArray(v) + '\0';
    return out;
}

TEST(WindowAppResolver, FirstMatchingRuleWins)
{
    World world;
    // The pid variable equals the process's own pid, so the desktop file it names counts. That
    // path is not in the catalogue, which shows that it is returned as it stands.
    world.process(100, environ({"A=1", "GIO_LAUNCHED_DESKTOP_FILE=/home/u/.local/share/applications/own.desktop",
                                "GIO_LAUNCHED_DESKTOP_FILE_PID=100"}));
    // Started by another process that set the variable: it names that one's entry, not ours.
    world.process(101, environ({"GIO_LAUNCHED_DESKTOP_FILE=/x/wrong.desktop", "GIO_LAUNCHED_DESKTOP_FILE_PID=7"}));
    world.process(102, {}, world.path("bin/tool"));
    // Here the pid does match, so the relative path is the one reason left to reject the variable.
    // There is no exe link to fall back on either.
    world.process(103, environ({"GIO_LAUNCHED_DESKTOP_FILE=relative.desktop", "GIO_LAUNCHED_DESKTOP_FILE_PID=103"}));
    // The environment is neither valid UTF-8 nor a list of assignments, and the exe link dangles
    // because that program is never created. Both must end in no match.
    world.process(104, "\xff\xfe binary junk", world.path("bin/nothing-known"));
    WindowAppResolver resolver(&world.catalogue, world.path("proc"));

    struct Case
    {
        const char *what;
        qint64 pid;
        const char *instance;
        const char *className;
        QString expected;
    };
    // Rows are arranged so that an earlier rule has a later one to beat. Pid 100 also has the
    // class of firefox-esr.desktop, yet its own variable wins. With pid 101 that class decides,
    // and FIREFOX-ESR against Firefox-esr shows that case is ignored. Pid 0 stands for a window
    // whose process is unknown, which leaves only the names.
    const Case cases[] = {
        {"launcher's variable", 100, "firefox", "Firefox-esr", "/home/u/.local/share/applications/own.desktop"},
        {"variable of another pid", 101, "firefox-esr", "FIREFOX-ESR", world.app("firefox-esr.desktop")},
        {"StartupWMClass by instance", 0, "firefox-esr", "Navigator", world.app("firefox-esr.desktop")},
        {"desktop id", 0, "x", "org.gnome.Calculator", world.app("org.gnome.Calculator.desktop")},
        {"last part of the id", 0, "viewer", "Viewer", world.app("org.example.Viewer.desktop")},
        {"menu entry before a hidden-from-menus one", 0, "mail", "Mail", world.app("mail.desktop")},
        {"hidden entries never match", 0, "gone", "Gone", QString()},
        {"executable", 102, "", "", world.app("tool.desktop")},
        {"relative variable ignored", 103, "", "", QString()},
        {"nothing known", 104, "unknown", "Unknown", QString()},
        {"no pid, no class", 0, "", "", QString()},
    };
    for (const Case &c : cases) {
        DesktopWindow w;
        w.pid = c.pid;
        w.instance = QString::fromLatin1(c.instance);
        w.className = QString::fromLatin1(c.className);
        EXPECT_EQ(resolver.entryFor(w), c.expected) << c.what;
    }

    // A new catalogue is news to those who asked.
    QSignalSpy changed(&resolver, &WindowAppResolver::changed);
    // The spy must be connected before this call to catch the signal. Emptying the catalogue also
    // shows that no earlier result lingers: the class that matched above now gives an empty
    // string.
    world.catalogue.setEntries({});
    EXPECT_EQ(changed.count(), 1);
    DesktopWindow firefox;
    firefox.className = QStringLiteral("Firefox-esr");
    EXPECT_EQ(resolver.entryFor(firefox), QString());
}

// Builds a window with the lower-cased class as its instance, the usual X11 habit. The title stays
// unset.
DesktopWindow window(quint64 id, qint64 pid, const char *className, Type type = Type::Normal, bool skip = false)
{
    DesktopWindow w;
    w.id = id;
    w.pid = pid;
    w.instance = QString::fromLatin1(className).toLower();
    w.className = QString::fromLatin1(className);
    w.type = type;
    w.skipTaskbar = skip;
    return w;
}

TEST(AppSwitcher, OneItemPerApplicationOfNormalTaskBarWindows)
{
    // The dock, the desktop, the window that skips the task bar, the dialog and the window of pid
    // 99 drop out. Windows 1 and 7, 6, and 9 and 10 remain, which makes three items in order of
    // first appearance.
    const QList<DesktopWindow> clients = {
        window(1, 10, "Firefox"),
        window(2, 11, "Panel", Type::Dock),
        window(3, 12, "Desktop", Type::Desktop),
        window(4, 13, "Hidden", Type::Normal, true),
        window(5, 99, "Tamsel"),
        window(6, 14, "Term"),
        window(7, 10, "Firefox"),
        window(8, 15, "Dialogs", Type::Dialog),
        window(9, 16, "NoEntry"),
        window(10, 17, "noentry"),
    };
    const auto entryOf = [](const DesktopWindow &w) {
        return w.className == QLatin1String("Firefox") ? QStringLiteral("/apps/firefox.desktop")
               : w.className == QLatin1String("Term") ? QStringLiteral("/apps/term.desktop")
                                                      : QString();
    };
    // The arguments after the list are the active window, 7, and the pid whose windows are left
    // out, 99. The lookup stands in for the resolver, so no catalogue is needed here.
    const auto items = AppSwitcherModel::group(clients, 7, 99, entryOf);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].entry, "/apps/firefox.desktop");
    EXPECT_EQ(items[0].newest, 7u);
    EXPECT_EQ(items[0].first, 1u);
    EXPECT_TRUE(items[0].active);
    EXPECT_EQ(items[1].entry, "/apps/term.desktop");
    EXPECT_FALSE(items[1].active);
    // Windows without an entry group by their class, in any case.
    EXPECT_EQ(items[2].className, "noentry");
    EXPECT_EQ(items[2].newest, 10u);

    // Nine separate applications are cut to the first seven, so App8 and App9 are lost. The class
    // comes back in lower case, hence app7 for a window of class App7.
    QList<DesktopWindow> nine;
    for (int i = 1; i <= 9; ++i)
        nine << window(i, 100 + i, QByteArray("App" + QByteArray::number(i)).constData());
    const auto seven = AppSwitcherModel::group(nine, std::nullopt, 1, [](const DesktopWindow &) { return QString(); });
    ASSERT_EQ(seven.size(), 7);
    EXPECT_EQ(seven.last().className, "app7");
    EXPECT_TRUE(AppSwitcherModel::group({}, std::nullopt, 1, entryOf).isEmpty());
}

TEST(RunningApps, FollowTheClientListAndKnowTheNewestWindow)
{
    World world;
    FakeDesktopWindows windows;
    WindowAppResolver resolver(&world.catalogue, world.path("proc"));
    RunningAppsTracker tracker(&windows, &resolver);
    EXPECT_TRUE(tracker.runningPaths().isEmpty());

    QSignalSpy changed(&tracker, &RunningAppsTracker::runningPathsChanged);
    // Two windows of one application give one path and a single signal, and the window without an
    // entry adds nothing. The newest window is the one latest in the list, here 3.
    windows.setClients({window(1, 0, "Firefox-esr"), window(2, 0, "Unknown"), window(3, 0, "Firefox-esr")});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tracker.runningPaths(), QSet<QString>{world.app("firefox-esr.desktop")});
    EXPECT_EQ(tracker.newestWindow(world.app("firefox-esr.desktop")), 3u);
    EXPECT_FALSE(tracker.newestWindow(world.app("mail.desktop")));

    // A pinned location reached through a linked folder is the same application.
    ASSERT_TRUE(QFile::link(world.path("apps"), world.path("linked")));
    EXPECT_TRUE(tracker.isRunning(world.path("linked/firefox-esr.desktop")));

    windows.setClients({window(2, 0, "Unknown")});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(tracker.isRunning(world.app("firefox-esr.desktop")));
    // The list changes but the set of running applications stays empty, so no further signal is
    // due.
    windows.setClients({window(4, 0, "Other")});
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
