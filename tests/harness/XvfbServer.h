#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

// An Xvfb on a display number it picks itself among the free ones (it tells the number on
// standard output); ended with the object. -noreset: by default the server resets when its last
// client leaves and drops a client that connects meanwhile ("could not connect to display"
// when one program ends just as the next starts).
class XvfbServer
{
public:
    XvfbServer()
    {
        m_process.start(QStringLiteral("/usr/bin/Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x1024x24")});
        if (!m_process.waitForStarted(5000))
            return;
        QByteArray number;
        QDeadlineTimer deadline(10000);
        while (!number.contains('\n') && !deadline.hasExpired()
               && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            number += m_process.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_display = ':' + number.trimmed();
    }
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // ":N", or empty when the server did not start.
    QByteArray display() const { return m_display; }

    // Runs an X client tool on this display; its trimmed output, or nothing when it failed.
    std::optional<QString> run(const QString &tool, const QStringList &arguments,
                               int timeoutMs = 5000) const
    {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        client.setProcessEnvironment(env);
        client.start(tool, arguments);
        if (!client.waitForFinished(timeoutMs)) {
            client.kill();
            client.waitForFinished();
            return std::nullopt;
        }
        if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_display;
};
