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
#include "harness/XvfbServer.h"

namespace {

// The X tools used for looking at the bar run through here. They get this process's environment
// with only DISPLAY replaced, so they query the private server. A tool that cannot start or prints
// nothing yields an empty string.
QString run(const QString &program, const QStringList &args, const QString &display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Caps a hung tool at five seconds. After the kill, a second wait lets the process end before
    // its output is read, so whatever it had already printed is still returned.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct WindowInfo
{
    QString id;
    QRect geometry;
};

class RunningBar
{
public:
    // The settings must be on disk and the environment filled in before start(), because the child
    // gets its copy of the environment at that moment.
    RunningBar(const QString &display, const QString &defaultsJson)
    {
        QDir(m_home.path()).mkpath(QStringLiteral("config/tamsel"));
        QFile file(m_home.path() + QStringLiteral("/config/tamsel/defaults.json"));
        file.open(QIODevice::WriteOnly);
        file.write(defaultsJson.toUtf8());
        file.close();
        keepCalendarsLocal(m_home.path() + QStringLiteral("/config"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        useOwnBus(env, m_bus);
        // Forces Qt's X11 backend. Together with the removal of WAYLAND_DISPLAY below, this keeps
        // the bar off a Wayland session the tests may be run from.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Settings, data and cache all go under the temporary home, so a run does not depend on
        // the user's own files in those places.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        env.insert(QStringLiteral("TAMSEL_DEMO"), QStringLiteral("1"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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

    // The bar's window once it is mapped where `placed` expects it, else the last one seen
    // (or nothing) when the program ends or the time is up. Start-up may map the window before
    // it has read its placement, so a window that merely stopped moving proves nothing.
    std::optional<WindowInfo> waitForWindow(const QString &display,
                                            const std::function<bool(const QRect &)> &placed)
    {
        QElapsedTimer timer;
        timer.start();
        std::optional<WindowInfo> last;
        // Stops early when the program exits, so a crash at start-up does not cost the full 90
        // seconds.
        while (timer.elapsed() < 90000 && m_process.state() == QProcess::Running) {
            const QString ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^Tamsel$")},
                                    display);
            const QString id = ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
            if (!id.isEmpty()) {
                // The window can vanish between the search and this query. The earlier sighting in
                // `last` is then kept and the loop tries again.
                if (const std::optional<WindowInfo> info = describe(id, display)) {
                    last = info;
                    if (placed(info->geometry))
                        return info;
                }
            }
            QThread::msleep(100);
        }
        return last;
    }

    static std::optional<WindowInfo> describe(const QString &id, const QString &display)
    {
        const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}, display);
        // Reads the first number after a label in xwininfo's text, for example 600 from "Width:
        // 600". A minus sign is accepted because a window may lie left of or above the screen's
        // origin. A missing label gives -1.
        auto number = [&](const char *label) {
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
    // Members are destroyed in reverse order: the process goes first, so the bus and the temporary
    // home outlive it.
    PrivateBus m_bus;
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

struct Placement
{
    // Used twice, as the placement value in the settings file and as the test's name suffix, so it
    // must hold only characters that are valid in a test name.
    const char *name;
    std::function<bool(const QRect &)> placed;
};

// Each placement starts a bar of its own on an X server of its own.
class DockWindow : public ::testing::TestWithParam<Placement>
{
};

// The numbers assume a 1280 × 1024 screen. QRect's right() and bottom() are the last pixels
// inside, so a window flush with the far edge ends at 1279 or 1023. Centring allows one pixel for
// integer rounding: a window 600 wide at x = 340 spans 340 to 939, and its centre comes out as
// 639.
INSTANTIATE_TEST_SUITE_P(
    Placements, DockWindow,
    ::testing::Values(
        Placement{"top", [](const QRect &g) { return g.top() == 0 && std::abs(g.center().x() - 640) <= 1; }},
        Placement{"aboveDock",
                  [](const QRect &g) { return g.bottom() == 1023 && std::abs(g.center().x() - 640) <= 1; }},
        Placement{"right",
                  [](const QRect &g) { return g.right() == 1279 && std::abs(g.center().y() - 512) <= 1; }}),
    [](const ::testing::TestParamInfo<Placement> &info) { return std::string(info.param.name); });

TEST_P(DockWindow, PlacedPanelOnARealXServer)
{
    ASSERT_TRUE(toolsPresent()) << "scripts/setup.sh installs Xvfb, xdotool and x11-utils";
    XvfbServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    const QString display = QString::fromLatin1(x.display());
    const Placement &c = GetParam();

    RunningBar bar(display, QStringLiteral("{\"placement\": \"%1\"}").arg(QLatin1String(c.name)));
    ASSERT_TRUE(bar.started());
    const std::optional<WindowInfo> window = bar.waitForWindow(display, c.placed);
    ASSERT_TRUE(window) << "the bar never showed";
    const QRect g = window->geometry;
    // waitForWindow also returns a window that never reached its place, so the position is tested
    // again here and the message says where it was.
    ASSERT_TRUE(c.placed(g)) << "last seen at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();

    // A panel on every workspace, above others, never in task bars, never focused.
    const QString props = run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), window->id, QStringLiteral("_NET_WM_WINDOW_TYPE"),
                               QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_HINTS")},
                              display);
    EXPECT_TRUE(props.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DOCK"))) << props.toStdString();
    for (const char *state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(props.contains(QLatin1String(state))) << state;
    EXPECT_TRUE(props.contains(QLatin1String("input focus: False"))) << props.toStdString();
    // xdotool prints the id in the same decimal form here as in its search, so the two strings can
    // be compared directly.
    const QString focus = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, display);
    EXPECT_NE(focus, window->id);
}
