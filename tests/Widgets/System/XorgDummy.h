/*
 * Runs a private X server for as long as the object lives. The constructor writes a configuration
 * into a temporary directory, starts Xorg with it and blocks until the server reports its display
 * number, which display() and xrandr() then use. A failed start is reported only by an empty
 * display(), so callers check that before anything else.
 */
#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// An Xorg server with the dummy video driver, whose sixteen virtual outputs RandR can switch
// on like monitors; on a display number it picks itself. Empty display when it cannot start
// (no driver installed, or not allowed to run Xorg here).
class XorgDummy
{
public:
    XorgDummy()
    {
        QFile conf(m_dir.filePath(QStringLiteral("xorg.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return;
        conf.write("Section \"Device\"\n Identifier \"dummy\"\n Driver \"dummy\"\n VideoRam 64000\nEndSection\n"
                   "Section \"Monitor\"\n Identifier \"monitor\"\n HorizSync 5.0 - 1000.0\n"
                   " VertRefresh 5.0 - 200.0\nEndSection\n"
                   "Section \"Screen\"\n Identifier \"screen\"\n Device \"dummy\"\n Monitor \"monitor\"\n"
                   " DefaultDepth 24\n SubSection \"Display\"\n  Depth 24\n  Virtual 3072 1024\n"
                   " EndSubSection\nEndSection\n");
        conf.close();
        // With -displayfd 1 the server picks a free number and writes it to standard output, where
        // QProcess can read it. -noreset keeps it from resetting when its last client leaves, as
        // happens after an xrandr call.
        m_process.start(QStringLiteral("/usr/lib/xorg/Xorg"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-config"), conf.fileName(),
                         QStringLiteral("-logfile"), m_dir.filePath(QStringLiteral("xorg.log")),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                         QStringLiteral("-novtswitch"), QStringLiteral("-sharevts")});
        if (!m_process.waitForStarted(5000))
            return;
        QByteArray number;
        QDeadlineTimer deadline(15000);
        // The number can arrive in pieces, and a lone 1 could be the start of 12, so the newline
        // marks it as complete. The loop also ends when the server exits or 15 seconds have
        // passed.
        while (!number.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            number += m_process.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_display = ':' + number.trimmed();
    }
    ~XorgDummy()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // A polite stop lets the server remove its lock and socket; it is killed if it has not
        // gone after five seconds.
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    XorgDummy(const XorgDummy &) = delete;
    XorgDummy &operator=(const XorgDummy &) = delete;

    QByteArray display() const { return m_display; }

    // Runs xrandr on this display; whether it succeeded.
    bool xrandr(const QStringList &arguments) const
    {
        QProcess tool;
        tool.start(QStringLiteral("/usr/bin/xrandr"), QStringList{QStringLiteral("--display"), QString::fromLatin1(m_display)} + arguments);
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

private:
    // Declared before the process and so destroyed after it: the configuration and log outlast the
    // server.
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_display;
};
