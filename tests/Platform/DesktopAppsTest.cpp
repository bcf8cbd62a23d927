// The desktop's applications for real: xdg-mime (a stand-in, or the real one reading a
// mimeapps.list of the test's own), entries started from their Exec lines, and the file
// manager's ShowItems on the test's private session bus.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "Platform/DesktopApps.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "harness/Eventually.h"
#include "fakes/FakeUrlOpener.h"

namespace {

TEST(DesktopApps, OnlyPlainDesktopIdsAreTaken)
{
    // Each pair is raw tool output and the id expected from it. Outer blanks and the line break
    // are dropped; a missing .desktop suffix, a slash, a leading dash or an inner blank makes the
    // id empty.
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

TEST(DesktopApps, SchemesMustBeWellFormed)
{
    // QUrl lowercases the scheme, so SMS: gives the type ending in sms. An address without a
    // scheme gives an empty type, not a bare x-scheme-handler/ prefix.
    EXPECT_EQ(XdgDesktopApps::schemeHandlerType(QUrl("mailto:a@b.org")), "x-scheme-handler/mailto");
    EXPECT_EQ(XdgDesktopApps::schemeHandlerType(QUrl("SMS:+41")), "x-scheme-handler/sms");
    EXPECT_EQ(XdgDesktopApps::schemeHandlerType(QUrl("no scheme")), "");
    EXPECT_EQ(XdgDesktopApps::schemeHandlerType(QUrl()), "");
}

// A folder with a fake xdg-mime, and entries whose program writes its arguments to a file.
struct Desk
{
    // Deleted with the Desk, together with its scripts, entries and recorded files, so the Desk
    // must outlive whatever is launched from it.
    QTemporaryDir dir;
    XdgDesktopApps::Tools tools;

    // The answer becomes the format of a shell printf in single quotes. Callers therefore write
    // \\n for the line break, and the text must not contain a percent sign or a single quote.
    explicit Desk(const QByteArray &answer = {})
    {
        QDir().mkpath(apps());
        // Lookup is confined to this folder, so applications installed on the machine cannot
        // influence a result.
        tools.folders = {apps()};
        // The fake tool also writes its own arguments to "query" beside itself, which lets a test
        // check what was asked.
        tools.xdgMime = script("xdg-mime", "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/query\"\nprintf '" + answer + "'\n");
        // Both files are written under temporary names and then renamed, so a polling reader never
        // sees half a file. cwd is renamed before args: once args can be read, cwd is complete as
        // well.
        script("recorder", "#!/bin/sh\npwd > \"$(dirname \"$0\")/cwd.tmp\"\n"
                           "for a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
                           "mv \"$(dirname \"$0\")/cwd.tmp\" \"$(dirname \"$0\")/cwd\"\n"
                           "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    }
    QString apps() const { return dir.filePath(QStringLiteral("applications")); }
    // The file closes as f goes out of scope, so the text is written out before the caller can run
    // the script.
    QString script(const char *name, const QByteArray &text)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return f.fileName();
    }
    // The Exec value is written exactly as given, so callers supply the quotes and can also leave
    // them unbalanced. Extra lines follow it in the same group, and a relative name with a folder
    // gets that folder created.
    QString entry(const QString &relative, const QByteArray &exec, const QByteArray &extra = {}) const
    {
        const QString path = apps() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + exec + "\n" + extra);
        return path;
    }
    QString recorder() const { return dir.filePath(QStringLiteral("recorder")); }
    // A missing file reads as empty, which lets recorded() poll before the program has written
    // anything.
    QByteArray read(const char *name) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The recorder runs detached; wait for what it wrote.
    QByteArray recorded(const char *name = "args") const
    {
        QByteArray out;
        // Keeps the last text read; after 5 s without any, the empty array is returned and the
        // caller's comparison fails.
        eventually([&] { return !(out = read(name)).isEmpty(); }, 5000);
        return out;
    }
};

// The answer may come after the wait has given up: it then lands in state the callback shares,
// not in this frame.
DesktopApps::Result wait(const std::function<void(DesktopApps::Done)> &call)
{
    struct State
    {
        std::optional<DesktopApps::Result> result;
        // Set only while the loop below is running. A callback made directly from within the call
        // finds it null and just stores the result.
        QEventLoop *loop = nullptr;
    };
    const auto state = std::make_shared<State>();
    QEventLoop loop;
    call([state](DesktopApps::Result r) {
        state->result = r;
        if (state->loop)
            state->loop->quit();
    });
    // An answer that is already there skips the loop, since no later quit() would come to end it
    // before the 10 s timer.
    if (!state->result) {
        state->loop = &loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop dies with this frame, so a callback arriving later must not find a pointer to
        // it.
        state->loop = nullptr;
    }
    // A wait that ran out is reported as LaunchFailed too.
    return state->result.value_or(DesktopApps::Result::LaunchFailed);
}

TEST(DesktopApps, StartsTheDefaultEntryFromItsExecLine)
{
    // In a desktop id a dash can stand for a folder separator, so kde-cal.desktop has to be found
    // as kde/cal.desktop.
    Desk desk("kde-cal.desktop\\n");
    // With no address and no Icon key, %u and %i expand to no argument at all. $(id) must arrive
    // literally, because the line is split into arguments without a shell; this leaves the two
    // recorded lines. Path sets the working directory.
    desk.entry("kde/cal.desktop", "\"" + desk.recorder().toUtf8() + "\" --calendar %u %i \"$(id)\"",
               "Path=" + desk.dir.path().toUtf8() + "\n");
    XdgDesktopApps apps(desk.tools);
    EXPECT_EQ(wait([&](auto done) { apps.openDefaultApplication("text/calendar", done); }), DesktopApps::Result::Opened);
    EXPECT_EQ(desk.read("query"), "query default text/calendar\n");
    EXPECT_EQ(desk.recorded(), "--calendar\n$(id)\n");
    // The canonical path is compared because pwd may print the resolved folder where the temporary
    // folder is reached through a symbolic link.
    EXPECT_EQ(desk.recorded("cwd").trimmed(), QFileInfo(desk.dir.path()).canonicalFilePath().toUtf8());
}

TEST(DesktopApps, NoHandlerIsReportedQuietly)
{
    // No answer, an id whose entry does not exist and an id that desktopId refuses all count as
    // having no handler, not as a failed launch. The same holds for a missing xdg-mime below.
    for (const QByteArray &answer : {QByteArray(""), QByteArray("missing-app.desktop\\n"), QByteArray("-x.desktop")}) {
        Desk desk(answer);
        XdgDesktopApps apps(desk.tools);
        EXPECT_EQ(wait([&](auto done) { apps.openDefaultApplication("text/calendar", done); }),
                  DesktopApps::Result::NoHandler)
            << answer.constData();
    }
    XdgDesktopApps noTool(XdgDesktopApps::Tools{QStringLiteral("/nonexistent/xdg-mime"), {}});
    EXPECT_EQ(wait([&](auto done) { noTool.openDefaultApplication("text/calendar", done); }),
              DesktopApps::Result::NoHandler);
}

// A type has a handler only when xdg-mime names an entry that is there; nothing is started.
TEST(DesktopApps, HandlerOnlyWhereAnEntryIsThere)
{
    const struct
    {
        QByteArray answer;
        bool entry;
        bool found;
    } cases[] = {
        {"video-caller.desktop\\n", true, true},
        {"video-caller.desktop\\n", false, false}, // named in mimeapps.list, since removed
        {"", true, false},
        {"-x.desktop", true, false},
    };
    for (const auto &c : cases) {
        Desk desk(c.answer);
        if (c.entry)
            desk.entry("video-caller.desktop", "\"" + desk.recorder().toUtf8() + "\" %u");
        XdgDesktopApps apps(desk.tools);
        std::optional<bool> found;
        apps.hasHandler(QStringLiteral("x-scheme-handler/facetime"), [&](bool f) { found = f; });
        ASSERT_TRUE(eventually([&] { return found.has_value(); }, 5000)) << c.answer.constData();
        EXPECT_EQ(*found, c.found) << c.answer.constData() << " " << c.entry;
        EXPECT_EQ(desk.read("query"), "query default x-scheme-handler/facetime\n");
        EXPECT_TRUE(desk.read("args").isEmpty());
    }
    // Starts as true so that the expected answer, false, is visible as a change; without a
    // callback the wait runs out and the test fails.
    bool found = true;
    XdgDesktopApps noTool(XdgDesktopApps::Tools{QStringLiteral("/nonexistent/xdg-mime"), {}});
    noTool.hasHandler(QStringLiteral("x-scheme-handler/facetime"), [&](bool f) { found = f; });
    EXPECT_TRUE(eventually([&] { return !found; }, 5000));
}

TEST(DesktopApps, BadQuotingLaunchesNothing)
{
    Desk desk;
    // The quote before the program path is never closed. The entry itself exists, so the result is
    // LaunchFailed, while the missing file below gives NoHandler.
    const QString entry = desk.entry("broken.desktop", "\"" + desk.recorder().toUtf8() + " %u");
    XdgDesktopApps apps(desk.tools);
    EXPECT_EQ(wait([&](auto done) { apps.launch(entry, {}, done); }), DesktopApps::Result::LaunchFailed);
    EXPECT_EQ(wait([&](auto done) { apps.launch(desk.apps() + "/none.desktop", {}, done); }),
              DesktopApps::Result::NoHandler);
    const QString link = desk.apps() + "/link.desktop";
    QFile f(link);
    f.open(QIODevice::WriteOnly);
    // The Exec line is valid here, so only Type=Link can be the reason for refusing the entry.
    f.write("[Desktop Entry]\nType=Link\nURL=file:///etc/passwd\nExec=" + desk.recorder().toUtf8() + "\n");
    f.close();
    EXPECT_EQ(wait([&](auto done) { apps.launch(link, {}, done); }), DesktopApps::Result::NoHandler);
    QThread::msleep(200);
    EXPECT_TRUE(desk.read("args").isEmpty());
}

// The real xdg-mime, reading the test's own mimeapps.list (its XDG_CONFIG_HOME is private).
TEST(DesktopApps, OpensAddressesInTheSchemesDefaultHandler)
{
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        GTEST_SKIP() << "xdg-utils is not installed";
    Desk desk;
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
    QDir().mkpath(data);
    // QFile::copy does not overwrite, so an entry left by an earlier run would make the copy below
    // fail.
    QFile::remove(data + "/tamsel-test-recorder.desktop");
    // xdg-mime itself checks that the program exists, and takes no quotes around it.
    ASSERT_TRUE(QFile::copy(desk.entry("r.desktop", desk.recorder().toUtf8() + " %u"),
                            data + "/tamsel-test-recorder.desktop"));
    const QString list = qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list";
    QDir().mkpath(QFileInfo(list).path());
    QFile mimeapps(list);
    ASSERT_TRUE(mimeapps.open(QIODevice::WriteOnly));
    // Only mailto gets a default here, which leaves the sms address further down without a
    // handler.
    mimeapps.write("[Default Applications]\nx-scheme-handler/mailto=tamsel-test-recorder.desktop\n");
    mimeapps.close();

    // Built without the Desk's tools, so the installed xdg-mime is asked; the Desk only supplies
    // the recorder.
    XdgDesktopApps apps;
    // The encoding must survive unchanged: a decoded %3F would start the query early, and a
    // decoded %26 would turn into a separator.
    const QUrl url = QUrl::fromEncoded("mailto:a%3Fb%26c@example.org?subject=Hi%20%22you%22&body=a%0D%0Ab");
    EXPECT_EQ(wait([&](auto done) { apps.openUrl(url, done); }), DesktopApps::Result::Opened);
    EXPECT_EQ(desk.recorded(), "mailto:a%3Fb%26c@example.org?subject=Hi%20%22you%22&body=a%0D%0Ab\n");

    EXPECT_EQ(wait([&](auto done) { apps.openUrl(QUrl("sms:+41790000000?body=x"), done); }),
              DesktopApps::Result::NoHandler);
    QFile::remove(list);
}

// A stand-in file manager on the session bus.
class FileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    // The slot's name and its two parameters form the D-Bus method that callers address, so the
    // second one has to stay although its value is not used.
    void ShowItems(const QStringList &uris, const QString &) { shown = uris; }
};

TEST(DesktopApps, RevealsThroughTheFileManager)
{
    // A connection of its own under a separate name, so the call travels over the bus as it would
    // to another program.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "filemanager");
    ASSERT_TRUE(bus.isConnected());
    FileManager manager;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    // The name is taken after the object is registered, so whoever finds the service can already
    // reach its ShowItems.
    ASSERT_TRUE(bus.registerService("org.freedesktop.FileManager1"));

    XdgDesktopApps apps;
    apps.reveal({"/tmp/some file.txt", "/tmp/b"});
    EXPECT_TRUE(eventually([&] { return !manager.shown.isEmpty(); }, 5000));
    // Paths arrive as file addresses in the given order, with the blank encoded as %20.
    EXPECT_EQ(manager.shown, (QStringList{"file:///tmp/some%20file.txt", "file:///tmp/b"}));

    // Giving up the name is what makes the next reveal find no file manager.
    bus.unregisterService("org.freedesktop.FileManager1");
    QDBusConnection::disconnectFromBus("filemanager");

    // Without a file manager on the bus the folder opens instead.
    FakeUrlOpener opener;
    apps.reveal({"/tmp/folder/file.txt"});
    EXPECT_TRUE(eventually([&] { return !opener.opened.isEmpty(); }, 5000));
    // The parent folder is opened, not the file itself.
    EXPECT_EQ(opener.opened.value(0), QUrl::fromLocalFile("/tmp/folder"));
}

} // namespace

#include "DesktopAppsTest.moc"
