// The X11 sampler on a private X server: a real click with xdotool on a coloured window.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "harness/XvfbServer.h"

namespace {

struct X11Sampler : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/xdotool")));
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(TAMSEL_BUILD_DIR "/tests/color_pick_probe"), {});
        ASSERT_TRUE(probe.waitForStarted(5000));
    }
    void TearDown() override
    {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(3000);
        }
    }
    // The probe's next line of output. It comes once the probe has done its step, however long
    // a sanitizer build takes to start among other tests; the limit only ends a stuck probe
    // before the test runner's own does.
    QString line(int timeoutMs = 90000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!probe.canReadLine() && !deadline.hasExpired()) {
            if (!probe.waitForReadyRead(100) && probe.state() == QProcess::NotRunning)
                break;
        }
        return QString::fromUtf8(probe.readLine()).trimmed();
    }
    void xdotool(const QStringList &args) { ASSERT_TRUE(server.run(QStringLiteral("/usr/bin/xdotool"), args)); }

    XvfbServer server;
    QProcess probe;
};

TEST_F(X11Sampler, ALeftClickPicksTheCapturedPixel)
{
    ASSERT_EQ(line(), QStringLiteral("grabbed"));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("150"), QStringLiteral("click"),
             QStringLiteral("1")});
    EXPECT_EQ(line(), QStringLiteral("#336699"));
    EXPECT_TRUE(probe.waitForFinished(5000));
}

TEST_F(X11Sampler, EscapeCancels)
{
    ASSERT_EQ(line(), QStringLiteral("grabbed"));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_EQ(line(), QStringLiteral("none"));
    EXPECT_TRUE(probe.waitForFinished(5000));
}

} // namespace
