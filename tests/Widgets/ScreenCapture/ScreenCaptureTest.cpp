/*
 * Checks how a capture chooses its folder, file name and command line, then runs whole captures on
 * a private D-Bus with a scripted tool and a portal played by the test. `run()` turns to the
 * portal first and starts a tool when there is no portal or the portal reports failure. Its
 * callback receives the written path, or an empty one after a cancel. With the portal, each round
 * has to go in order: run, wait for the request path, respond, then wait for the callback.
 */
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Widgets/ScreenCapture/ScreenCapture.h"
#include "harness/PrivateBus.h"

namespace {

using Mode = ScreenCapture::Mode;
using Tool = ScreenCapture::Tool;

TEST(ScreenCaptureNames, FolderChain)
{
    QTemporaryDir root;
    const QString pictures = root.filePath(QStringLiteral("Pictures"));
    const QString desktop = root.filePath(QStringLiteral("Desktop"));
    const QString home = root.path();
    QDir(root.path()).mkpath(QStringLiteral("Pictures"));
    // Pictures exists but has no Screenshots folder inside, so it is passed over. Desktop is
    // missing too, which leaves home.
    EXPECT_EQ(ScreenCapture::folder({pictures, desktop, home}), home);
    QDir(root.path()).mkpath(QStringLiteral("Desktop"));
    EXPECT_EQ(ScreenCapture::folder({pictures, desktop, home}), desktop);
    // An empty path, as for an unknown folder, is skipped.
    EXPECT_EQ(ScreenCapture::folder({QString(), desktop, home}), desktop);
    // A file where the folder should be does not count.
    QFile(pictures + QStringLiteral("/Screenshots")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ScreenCapture::folder({pictures, desktop, home}), desktop);
    QFile::remove(pictures + QStringLiteral("/Screenshots"));
    QDir(pictures).mkpath(QStringLiteral("Screenshots"));
    EXPECT_EQ(ScreenCapture::folder({pictures, desktop, home}), pictures + QStringLiteral("/Screenshots"));
}

TEST(ScreenCaptureNames, ExactNameAndNeverATakenOne)
{
    const QDateTime at(QDate(2025, 1, 31), QTime(13, 5, 9), QTimeZone::utc());
    // Formatting through this locale could give Arabic digits; the file name must keep plain ones.
    // The time also moves from 13:05:09 UTC to 14.05.09 in a zone 3600 s ahead.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(ScreenCapture::fileName(at, QTimeZone(3600)), QStringLiteral("Screenshot 2025-01-31 at 14.05.09.png"));
    // The default locale holds for the whole process, so it is set back for whatever runs next.
    QLocale::setDefault(QLocale::c());
    // Twelve hours later it is 01:05:09 UTC on the next day, and the zone makes that 02.05.09. The
    // date has to follow the zone as well, across the end of the month.
    EXPECT_EQ(ScreenCapture::fileName(at.addSecs(12 * 3600), QTimeZone(3600)),
              QStringLiteral("Screenshot 2025-02-01 at 02.05.09.png"));

    const QStringList taken = {QStringLiteral("/f/Screenshot x.png"), QStringLiteral("/f/Screenshot x (2).png")};
    const auto isTaken = [&](const QString &path) { return taken.contains(path); };
    EXPECT_EQ(ScreenCapture::uniquePath(QStringLiteral("/f"), QStringLiteral("Screenshot y.png"), isTaken),
              QStringLiteral("/f/Screenshot y.png"));
    // The plain name and (2) are both taken, so counting goes on to (3). The number goes in front
    // of the extension.
    EXPECT_EQ(ScreenCapture::uniquePath(QStringLiteral("/f"), QStringLiteral("Screenshot x.png"), isTaken),
              QStringLiteral("/f/Screenshot x (3).png"));
}

TEST(ScreenCaptureTools, ArgumentsPerToolAndMode)
{
    const QString path = QStringLiteral("/p/Screenshot a.png");
    struct Case
    {
        Tool tool;
        Mode mode;
        QStringList arguments;
    };
    // The path comes last for each tool, as one argument, so the space in it needs no quoting. For
    // scrot, area and window share the same option.
    const Case cases[] = {
        {Tool::gnomeScreenshot, Mode::area, {"-a", "-f", path}},
        {Tool::gnomeScreenshot, Mode::window, {"-w", "-f", path}},
        {Tool::gnomeScreenshot, Mode::screen, {"-f", path}},
        {Tool::spectacle, Mode::area, {"-b", "-n", "-r", "-o", path}},
        {Tool::spectacle, Mode::window, {"-b", "-n", "-a", "-o", path}},
        {Tool::spectacle, Mode::screen, {"-b", "-n", "-f", "-o", path}},
        {Tool::scrot, Mode::area, {"-s", path}},
        {Tool::scrot, Mode::window, {"-s", path}},
        {Tool::scrot, Mode::screen, {path}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ScreenCapture::toolArguments(c.tool, c.mode, path), c.arguments)
            << ScreenCapture::toolName(c.tool).toStdString() << " " << int(c.mode);
    }
    // scrot reads "%" and "$" in its file name as placeholders.
    EXPECT_EQ(ScreenCapture::toolArguments(Tool::scrot, Mode::screen, QStringLiteral("/h/100%$HOME/x.png")),
              QStringList{QStringLiteral("/h/100%%$$HOME/x.png")});
    EXPECT_EQ(ScreenCapture::tools(QStringLiteral("KDE")).value(0), Tool::spectacle);
    // The desktop name may be a list separated by colons, and an entry after the first counts too.
    EXPECT_EQ(ScreenCapture::tools(QStringLiteral("ubuntu:GNOME")).value(0), Tool::gnomeScreenshot);
    EXPECT_EQ(ScreenCapture::tools(QString()).value(2), Tool::scrot);
}

// Answers Screenshot with the request path; the test then plays the Response.
class StandInPortal : public QDBusVirtualObject
{
public:
    explicit StandInPortal(QDBusConnection connection) : m_connection(std::move(connection))
    {
        // The object is registered before the name is claimed, so whoever sees the name also finds
        // the object. If the first call fails, the name is not claimed.
        m_registered = m_connection.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this)
                    && m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // The reverse order: the name goes first, so it never points to a missing object.
    ~StandInPortal() override
    {
        m_connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_connection.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }
    bool isRegistered() const { return m_registered; }
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // False tells Qt that the message wasn't handled here.
        if (message.member() != QLatin1String("Screenshot"))
            return false;
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
        // Builds the request path as portals do, from the caller's bus name and its token: ":1.5"
        // loses the colon and becomes "1_5". A client can work out the same path and listen for
        // the Response before this reply reaches it.
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        QMutexLocker lock(&mutex);
        interactive.append(options.value(QStringLiteral("interactive")).toBool());
        requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
                    + options.value(QStringLiteral("handle_token")).toString();
        // The reply only names the request. The outcome follows later, as the signal sent by
        // `respond()`.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(requestPath))));
        return true;
    }
    // Returns a copy taken under the lock. An empty path means that no request is waiting, which
    // is what the tests poll for.
    QString path()
    {
        QMutexLocker lock(&mutex);
        return requestPath;
    }
    // `path()` takes the lock and lets it go again before the lock below is taken. The mutex isn't
    // recursive, so calling `path()` with it held would deadlock.
    void respond(uint code, const QVariantMap &results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path(), QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << code << results;
        m_connection.send(signal);
        QMutexLocker lock(&mutex);
        // Cleared so that the wait for the next request can't be satisfied by this one.
        requestPath.clear();
    }

    QMutex mutex;
    // One entry for each Screenshot call, in the order they came.
    QList<bool> interactive;
    QString requestPath;

private:
    QDBusConnection m_connection;
    bool m_registered = false;
};

struct CaptureTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        QDir(dir.path()).mkpath(QStringLiteral("shots"));
        // Records its arguments, one a line, and writes the file named after "-f".
        const QString tool = dir.filePath(QStringLiteral("bin/gnome-screenshot"));
        QFile script(tool);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The "---" line closes each call, and appending keeps earlier calls, so several runs can
        // be told apart in one file next to the script. The loop shifts through the arguments
        // until it meets "-f" and writes to the path after it.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" --- >> \"$(dirname \"$0\")/calls\"\n"
                     "while [ $# -gt 1 ]; do [ \"$1\" = -f ] && printf png > \"$2\"; shift; done\n");
        // Has to be closed before it is run: the text must be on disk, and Linux refuses to
        // execute a file that is open for writing.
        script.close();
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The search path holds only the scripted tool, so an installed one can't be picked up. The
    // clock stands still, so all captures of a test want the same name. The folder callback uses
    // the fixture, which must outlive the returned object.
    std::unique_ptr<ScreenCapture> capture()
    {
        return std::make_unique<ScreenCapture>(ScreenCapture::Options{
            .bus = bus.connect(QStringLiteral("client")),
            .searchPath = QStringList{dir.filePath(QStringLiteral("bin"))},
            .currentDesktop = QStringLiteral("GNOME"),
            .folder = [this] { return dir.filePath(QStringLiteral("shots")); },
            .now = [] { return QDateTime(QDate(2025, 1, 31), QTime(14, 5, 9), QTimeZone::utc()); },
            .zone = QTimeZone::utc(),
        });
    }
    QStringList calls() const
    {
        QFile file(dir.filePath(QStringLiteral("bin/calls")));
        // No file means that no tool has run yet.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString shot(const char *name) const { return dir.filePath(QStringLiteral("shots/") + QLatin1String(name)); }

    PrivateBus bus;
    QTemporaryDir dir;
};

// Without a portal the first installed tool runs; two captures in one second give two files.
TEST_F(CaptureTest, ToolOnThePathTwiceInOneSecond)
{
    auto capturer = capture();
    QStringList written;
    capturer->run(Mode::area, [&](const QString &path) { written.append(path); });
    // Starts before the event loop has turned for the first capture. The arguments checked below
    // show that names are given out in call order, whichever tool ends first.
    capturer->run(Mode::screen, [&](const QString &path) { written.append(path); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.size() == 2; }, 5000));
    written.sort();
    const QString first = shot("Screenshot 2025-01-31 at 14.05.09.png");
    const QString second = shot("Screenshot 2025-01-31 at 14.05.09 (2).png");
    // Sorted, the " (2)" name comes first, because a space sorts before a dot.
    EXPECT_EQ(written, (QStringList{second, first}));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    // The two may run in either order.
    QStringList got;
    // Joins the lines into one text and cuts it at the separators, giving one string of arguments
    // for each call.
    for (const QString &call : calls().join(QLatin1Char(' ')).split(QStringLiteral("---"), Qt::SkipEmptyParts))
        got.append(call.trimmed());
    got.sort();
    EXPECT_EQ(got, (QStringList{QStringLiteral("-a -f ") + first, QStringLiteral("-f ") + second}));

    // An existing file is never replaced.
    capturer->run(Mode::window, [&](const QString &path) { written.append(path); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.size() == 3; }, 5000));
    EXPECT_EQ(written.last(), shot("Screenshot 2025-01-31 at 14.05.09 (3).png"));
}

TEST_F(CaptureTest, ThePortalFirst)
{
    StandInPortal portal(bus.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.isRegistered());
    auto capturer = capture();
    const QString target = shot("Screenshot 2025-01-31 at 14.05.09.png");

    // 0: the portal's file moves to the target.
    const QString portalFile = dir.filePath(QStringLiteral("portal.png"));
    QFile file(portalFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PNG");
    file.close();
    // Tells a callback that hasn't come yet, which leaves this without a value, from one that came
    // with an empty path.
    std::optional<QString> written;
    capturer->run(Mode::area, [&](const QString &path) { written = path; });
    // The signal is sent to the request's path, so there is nothing to answer until the request
    // has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.path().isEmpty(); }, 3000));
    portal.respond(0, {{QStringLiteral("uri"), QUrl::fromLocalFile(portalFile).toString()}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 3000));
    EXPECT_EQ(*written, target);
    EXPECT_FALSE(QFile::exists(portalFile));
    QFile moved(target);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "PNG");

    // 1: cancelled, nothing else runs.
    written.reset();
    capturer->run(Mode::screen, [&](const QString &path) { written = path; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.path().isEmpty(); }, 3000));
    portal.respond(1, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 3000));
    EXPECT_TRUE(written->isEmpty());
    // Covers the first round as well: neither a success nor a cancel from the portal starts the
    // tool.
    EXPECT_TRUE(calls().isEmpty());

    // 2: the portal failed, so the tool takes over.
    written.reset();
    capturer->run(Mode::window, [&](const QString &path) { written = path; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.path().isEmpty(); }, 3000));
    portal.respond(2, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, 3000));
    const QString second = shot("Screenshot 2025-01-31 at 14.05.09 (2).png");
    // The portal's file from the first round holds the plain name, so the tool is given (2).
    EXPECT_EQ(*written, second);
    // The recorded lines stay separate here, so the path with its spaces is seen to arrive as one
    // argument.
    EXPECT_EQ(calls(), (QStringList{"-w", "-f", second, "---"}));
    // Area and window captures ask the portal to be interactive, a full screen doesn't. The failed
    // and cancelled rounds are recorded too.
    EXPECT_EQ(portal.interactive, (QList<bool>{true, false, true}));
}

} // namespace
