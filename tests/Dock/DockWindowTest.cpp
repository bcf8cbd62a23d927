// Starts the real program on a private X server and looks at its window from outside, the way
// a window manager sees it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "harness/ChildDefaults.h"

namespace {

// Runs a tool to its end on the given display and returns its trimmed standard output. A tool that
// cannot start gives an empty string; one that hangs is killed after five seconds, and whatever it
// had printed by then is still returned.
QString run(const QString &program, const QStringList &args, const QString &display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(5000)) {
        p.kill();
        // Waits for the kill to take effect, so that the QProcess is not destroyed while its
        // program still runs.
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A virtual X server that lives as long as this object. display() is empty until start() has
// returned true, and the programs that use the display have to end before the object does.
class XServer
{
public:
    // Xvfb picks a free display number itself and tells it on standard output.
    bool start()
    {
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        // The number can arrive in pieces, so output is gathered until the newline that ends it.
        // With "99" and a newline the display becomes ":99". Each wait lasts at most 200 ms, which
        // lets the ten second limit be checked in between.
        while (timer.elapsed() < 10000) {
            m_process.waitForReadyRead(200);
            m_output += m_process.readAllStandardOutput();
            if (m_output.contains('\n')) {
                m_display = QStringLiteral(":") + QString::fromLatin1(m_output.trimmed());
                return true;
            }
        }
        return false;
    }
    ~XServer()
    {
        // Asks the server to end first and kills it only if it has not done so within three
        // seconds. The last wait collects the process in either case.
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished();
    }
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_display;
};

// The id stays text in the form xdotool prints it, so that it can be handed to the other tools and
// compared with the output of getwindowfocus.
struct WindowInfo
{
    QString id;
    QRect geometry;
};

// The program under test, run with a temporary directory in place of the user's own settings, data
// and cache. The constructor writes the settings file and starts the program; the destructor ends
// it.
class RunningBar
{
public:
    RunningBar(const QString &display, const QString &defaultsJson)
    {
        // QFile does not create missing directories, so the path has to exist before the file is
        // opened. All of this comes before start(), so that the program finds its settings in
        // place.
        QDir(m_home.path()).mkpath(QStringLiteral("config/tamsel"));
        QFile file(m_home.path() + QStringLiteral("/config/tamsel/defaults.json"));
        file.open(QIODevice::WriteOnly);
        file.write(defaultsJson.toUtf8());
        file.close();
        keepCalendarsLocal(m_home.path() + QStringLiteral("/config"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        // Together with the removal of WAYLAND_DISPLAY below, this makes Qt use X11, so the window
        // appears on the private server even when the tests run inside a Wayland session.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/cache"));
        // Turns off the leak report at exit in a build with AddressSanitizer; its other checks
        // stay on.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        env.insert(QStringLiteral("TAMSEL_DEMO"), QStringLiteral("1"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(env);
        // Passes the program's error output on to that of the test, where it can be read next to a
        // failure.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The path is joined from adjacent literals, so TAMSEL_BUILD_DIR has to be defined as a
        // quoted string.
        m_process.start(QStringLiteral(TAMSEL_BUILD_DIR "/src/tamsel"), {});
    }
    ~RunningBar()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    bool started() { return m_process.waitForStarted(5000); }

    // The bar's window once it is mapped with its final size, or nothing after a time limit.
    std::optional<WindowInfo> findWindow(const QString &display)
    {
        // The limit is tested between looks only, so a slow tool can carry the call somewhat past
        // 20 seconds.
        QElapsedTimer timer;
        timer.start();
        std::optional<WindowInfo> last;
        while (timer.elapsed() < 20000 && m_process.state() == QProcess::Running) {
            const QString ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^Tamsel$")},
                                    display);
            // The search prints one id per line and the first is used. value(0) gives an empty
            // string when there is none, where at(0) would be out of range.
            const QString id = ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
            if (!id.isEmpty()) {
                // For looks of 600x100, 600x100, 900x88 and 900x88, the second agrees with the
                // first but is refused for its size, and the fourth is returned.
                const std::optional<WindowInfo> info = describe(id, display);
                // Settled once two looks a moment apart agree and the placeholder size is gone.
                if (info && last && info->geometry == last->geometry
                    && info->geometry.size() != QSize(600, 100))
                    return info;
                // A failed look clears the previous one, so the comparison starts afresh after it.
                last = info;
            }
            QThread::msleep(250);
        }
        return std::nullopt;
    }

    // Reads position and size out of the text that xwininfo prints, or returns nothing if there is
    // no usable width.
    static std::optional<WindowInfo> describe(const QString &id, const QString &display)
    {
        const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}, display);
        auto number = [&](const char *label) {
            // The optional minus sign admits a window that begins left of or above the screen. A
            // missing label gives -1, which could also be a real position, so only the width
            // decides below whether the look succeeded.
            const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
            const auto m = re.match(text);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        const int w = number("Width");
        if (w <= 0)
            return std::nullopt;
        return WindowInfo{id, QRect(number("Absolute upper-left X"),
                                    number("Absolute upper-left Y"), w, number("Height"))};
    }

private:
    // Declared before m_process, so the directory is removed last, after the destructor has ended
    // the program that uses it.
    QTemporaryDir m_home;
    QProcess m_process;
};

bool toolsPresent()
{
    for (const char *tool : {"Xvfb", "xdotool", "xwininfo", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

} // namespace

TEST(DockWindow, PlacedPanelOnARealXServer)
{
    ASSERT_TRUE(toolsPresent()) << "scripts/setup.sh installs Xvfb, xdotool and x11-utils";
    // Declared outside the loop, so it outlives each bar started below.
    XServer x;
    ASSERT_TRUE(x.start());
    const QString display = x.display();

    struct Case
    {
        const char *placement;
        std::function<void(const QRect &)> check;
    };
    const Case cases[] = {
        {"top",
         [](const QRect &g) {
             // The test screen is 1280x1024, so its middle is at 640 and 512. QRect::center()
             // rounds to whole pixels: a window 600 wide at x 340 ends at 939 and has its centre
             // at 639, hence the tolerance of one.
             EXPECT_EQ(g.top(), 0);
             EXPECT_NEAR(g.center().x(), 640, 1);
         }},
        {"aboveDock",
         [](const QRect &g) {
             // QRect::bottom() is top plus height minus one, so a window flush with the lower edge
             // ends at 1023 and not at 1024. The same holds for right() and 1279 below.
             EXPECT_EQ(g.bottom(), 1023);
             EXPECT_NEAR(g.center().x(), 640, 1);
         }},
        {"right",
         [](const QRect &g) {
             EXPECT_EQ(g.right(), 1279);
             EXPECT_NEAR(g.center().y(), 512, 1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.placement);
        // Each placement gets a fresh program. The previous one has ended with its loop turn, so
        // the search by name cannot pick up its window.
        RunningBar bar(display,
                       QStringLiteral("{\"placement\": \"%1\"}").arg(QLatin1String(c.placement)));
        ASSERT_TRUE(bar.started());
        const std::optional<WindowInfo> window = bar.findWindow(display);
        ASSERT_TRUE(window) << "no settled bar window";
        c.check(window->geometry);

        // A panel on every workspace, above others, never in task bars, never focused.
        const QString props = run(QStringLiteral("xprop"),
                                  {QStringLiteral("-id"), window->id,
                                   QStringLiteral("_NET_WM_WINDOW_TYPE"),
                                   QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_HINTS")},
                                  display);
        // The test starts no window manager on this server, so these properties have to come from
        // the program's side.
        EXPECT_TRUE(props.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DOCK"))) << props.toStdString();
        for (const char *state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY",
                                  "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            EXPECT_TRUE(props.contains(QLatin1String(state))) << state;
        // This is xprop's wording for the input field of WM_HINTS.
        EXPECT_TRUE(props.contains(QLatin1String("input focus: False"))) << props.toStdString();
        const QString focus = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")},
                                  display);
        // Both ids were printed by xdotool, so comparing them as text is enough.
        EXPECT_NE(focus, window->id);
    }
}
