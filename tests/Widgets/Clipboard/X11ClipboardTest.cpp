// The clipboard of a real X server: other processes own it, the monitor follows it as the bar
// does.

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <list>

#include "harness/XvfbServer.h"

namespace {

struct X11Clipboard : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    void TearDown() override
    {
        for (QProcess &p : probes) {
            p.kill();
            p.waitForFinished(3000);
        }
    }
    QProcess &start(const QStringList &args)
    {
        QProcess &p = probes.emplace_back();
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAMSEL_BUILD_DIR "/tests/clipboard_probe"), args);
        return p;
    }
    // The probe's next line of output, or empty after the wait. The first start of a probe
    // on a busy machine takes seconds.
    static QString line(QProcess &p, int timeoutMs = 30000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!p.canReadLine() && !deadline.hasExpired()) {
            if (!p.waitForReadyRead(50) && p.state() == QProcess::NotRunning)
                break;
        }
        return QString::fromUtf8(p.readLine()).trimmed();
    }
    void own(const QStringList &args) { ASSERT_EQ(line(start(QStringList{QStringLiteral("own")} + args)), "owned"); }

    XvfbServer server;
    QProcessEnvironment env;
    std::list<QProcess> probes;
};

// What was there at launch is seen, not recorded; a password manager's secret never is, even
// when it stays on the clipboard longer than a check.
TEST_F(X11Clipboard, RecordsOtherProgramsCopiesButNotTheirSecrets)
{
    own({QStringLiteral("before launch")});
    QProcess &watcher = start({QStringLiteral("watch")});
    ASSERT_EQ(line(watcher), QStringLiteral("watching"));

    own({QStringLiteral("hello from another program")});
    EXPECT_EQ(line(watcher), QStringLiteral("item:hello from another program"));

    own({QStringLiteral("hunter2"), QStringLiteral("secret")});
    EXPECT_EQ(line(watcher, 600), QString());
    own({QStringLiteral("after")});
    EXPECT_EQ(line(watcher), QStringLiteral("item:after"));
}

} // namespace
