/*
 * Runs a PulseAudio server and its command line clients as child processes that share one
 * temporary folder. The constructor only composes the start-up script; start() writes it, launches
 * the server and polls it with pactl until it answers. Streams are pacat processes kept in a list,
 * and stop() ends them before the server. All these processes get the same environment, which is
 * what leads the clients to this server and not to the user's.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A real PulseAudio server of the test's own: headless, no D-Bus, no spawning, one private
// native socket with anonymous access, a few null devices. Ends with the object.
class PulseServer
{
public:
    // `script` is extra lines for the server's start-up file (module loads, defaults).
    explicit PulseServer(const QString &script)
    {
        // The socket module comes first, so the caller's lines add to a server that can already be
        // reached.
        m_script = QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n")
                       .arg(socketPath())
                   + script;
    }
    ~PulseServer() { stop(); }

    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
               && !QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty();
    }

    QString address() const { return QStringLiteral("unix:") + socketPath(); }
    QString socketPath() const { return m_dir.path() + QStringLiteral("/native"); }

    // Starts the server and waits (a few seconds at most) until its socket answers.
    bool start()
    {
        // environment() points HOME and XDG_RUNTIME_DIR at these two folders, so they are made
        // before any process starts.
        QDir(m_dir.path()).mkpath(QStringLiteral("home"));
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        QFile file(m_dir.path() + QStringLiteral("/default.pa"));
        if (!file.open(QIODevice::WriteOnly) || file.write(m_script.toUtf8()) < 0)
            return false;
        file.close();
        // A new process object for each start, since stop() destroys the old one; the pair can be
        // repeated on the same folder.
        m_server = std::make_unique<QProcess>();
        m_server->setProcessEnvironment(environment());
        m_server->setProgram(QStringLiteral("pulseaudio"));
        // -n leaves out the system's default script, so only the file given with -F is loaded. An
        // idle time of -1 keeps the server from quitting while no client is connected.
        m_server->setArguments({QStringLiteral("-n"), QStringLiteral("-F"), file.fileName(),
                                QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                                QStringLiteral("--log-level=error")});
        m_server->setStandardOutputFile(QProcess::nullDevice());
        m_server->setStandardErrorFile(QProcess::nullDevice());
        m_server->start();
        if (!m_server->waitForStarted(3000))
            return false;
        // A started process does not yet listen, so readiness is judged by a pactl call that
        // succeeds.
        return QTest::qWaitFor([this] { return command({QStringLiteral("info")}).has_value(); }, 8000);
    }

    // May be called at any time and more than once: with no server it only clears the streams. It
    // also cleans up after a start() that returned false.
    void stop()
    {
        // pacat reads /dev/zero, which has no end, so it has to be killed.
        for (const auto &stream : m_streams) {
            stream->kill();
            stream->waitForFinished(1000);
        }
        m_streams.clear();
        if (!m_server)
            return;
        m_server->terminate();
        if (!m_server->waitForFinished(3000))
            m_server->kill();
        m_server->waitForFinished(1000);
        m_server.reset();
        // A server that was killed can leave its socket file behind, which a later start would
        // meet.
        QFile::remove(socketPath());
    }

    // Runs pactl against the server; its output, or nothing when it failed.
    std::optional<QString> command(const QStringList &arguments) const
    {
        QProcess pactl;
        pactl.setProcessEnvironment(environment());
        pactl.start(QStringLiteral("pactl"), arguments);
        // Covers a missing pactl, one that hangs for 3 seconds, a crash and a nonzero exit code;
        // each gives nullopt, while a success that prints nothing gives an empty string.
        if (!pactl.waitForFinished(3000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }

    // Plays silence from a client with this name and program file name, until stopped.
    bool playStream(const QString &clientName, const QString &binary)
    {
        auto pacat = std::make_unique<QProcess>();
        pacat->setProcessEnvironment(environment());
        pacat->setStandardOutputFile(QProcess::nullDevice());
        pacat->setStandardErrorFile(QProcess::nullDevice());
        pacat->start(QStringLiteral("pacat"),
                     {QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--client-name=") + clientName,
                      QStringLiteral("--property=application.process.binary=") + binary, QStringLiteral("/dev/zero")});
        if (!pacat->waitForStarted(3000))
            return false;
        // Kept from here on, so even when the wait below runs out and the result is false, the
        // stream plays until stop().
        m_streams.push_back(std::move(pacat));
        // The name is searched for as plain text in the whole listing: with "player2" already
        // playing, a wait for "player" succeeds at once. Names that do not contain one another
        // keep the answer meaningful.
        return QTest::qWaitFor([&] { return command({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                                                .value_or(QString()).contains(clientName); },
                               5000);
    }

private:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/run"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/home/.config"));
        // pactl and pacat take the server's address from this variable, so no call has to name it.
        env.insert(QStringLiteral("PULSE_SERVER"), address());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }

    QTemporaryDir m_dir;
    QString m_script;
    std::unique_ptr<QProcess> m_server;
    std::vector<std::unique_ptr<QProcess>> m_streams;
};
