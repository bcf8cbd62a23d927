/*
 * Starts a sway compositor without screen or input devices and gives tests its Wayland socket. The
 * constructor does all the work and blocks: it writes a configuration, prepares the folder and
 * environment, launches sway and polls until a socket answers a roundtrip. A stored socket path is
 * the only sign of success. Clients started later are pointed at that socket, belong to the
 * session and are ended before the compositor.
 */
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

// A headless sway in a runtime folder of its own, ended with the object. sway refuses to run as
// root, so under root it runs as nobody in a folder it owns (root still reaches the socket).
//
//     SwaySession sway;
//     if (!sway.isUp()) GTEST_SKIP() << sway.error();
class SwaySession
{
public:
    SwaySession()
    {
        const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
        if (sway.isEmpty() || !m_dir.isValid()) {
            m_error = QStringLiteral("sway is not installed (scripts/setup.sh installs it)");
            return;
        }
        const QString config = m_dir.filePath(QStringLiteral("config"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("xwayland disable\noutput HEADLESS-1 resolution 1024x768\n");
        file.close();
        // Under root the file stays root's even though the folder is handed over, so nobody can
        // read it only through the permission for others.
        QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

        QString program = sway;
        QStringList arguments{QStringLiteral("-c"), config};
        // The command becomes "setpriv --reuid=65534 --regid=65534 --clear-groups -- sway -c
        // config". The "--" ends setpriv's own options, so -c reaches sway. setpriv then turns
        // into sway by exec, so the process ended later is the compositor itself.
        if (geteuid() == 0) {
            constexpr uid_t nobody = 65534;
            if (chown(QFile::encodeName(m_dir.path()).constData(), nobody, nobody) != 0) {
                m_error = QStringLiteral("could not hand the runtime folder to nobody");
                return;
            }
            arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                    QStringLiteral("--clear-groups"), QStringLiteral("--"), sway}
                        + arguments;
            program = QStringLiteral("setpriv");
        }
        // A runtime folder is meant to be open to its owner alone, so this comes after the owner
        // is settled.
        chmod(QFile::encodeName(m_dir.path()).constData(), 0700);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        // Headless outputs, no need for input devices and drawing in software let sway run on a
        // machine without a seat or a graphics card.
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        // Taken out so that sway does not inherit the address of a desktop the test runs in.
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            // Sockets are listed only with the System filter; QDir leaves them out of a listing of
            // plain files.
            const QStringList sockets = QDir(m_dir.path()).entryList({QStringLiteral("wayland-*")}, QDir::System);
            for (const QString &name : sockets) {
                if (!name.endsWith(QLatin1String(".lock")) && answers(m_dir.filePath(name))) {
                    m_socket = m_dir.filePath(name);
                    return;
                }
            }
            // Serves as the 50 ms pause between polls, and lets QProcess notice an exit, so a sway
            // that fails at once ends the loop without waiting out the 10 seconds.
            m_process.waitForFinished(50);
        }
        // The output's last 2000 bytes, standard error included because the channels are merged.
        m_error = QStringLiteral("sway did not start: ") + QString::fromLocal8Bit(m_process.readAll().right(2000));
    }
    ~SwaySession()
    {
        for (QProcess *client : m_clients) {
            client->kill();
            client->waitForFinished(3000);
            delete client;
        }
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }
    SwaySession(const SwaySession &) = delete;
    SwaySession &operator=(const SwaySession &) = delete;

    bool isUp() const { return !m_socket.isEmpty(); }
    QString error() const { return m_error; }
    // The compositor's socket, a full path (what WAYLAND_DISPLAY may hold).
    QByteArray socket() const { return QFile::encodeName(m_socket); }

    // Starts a native client on this compositor; it ends with the session.
    QProcess *run(const QString &program, const QStringList &arguments)
    {
        // The session owns the client and deletes it in its destructor, so the caller must not.
        // The start is not waited for: a program that cannot be launched shows only in the
        // returned process's state.
        auto *client = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        // A full path is taken as it stands, without looking in XDG_RUNTIME_DIR.
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        env.remove(QStringLiteral("DISPLAY"));
        client->setProcessEnvironment(env);
        client->setStandardOutputFile(QProcess::nullDevice());
        client->setStandardErrorFile(QProcess::nullDevice());
        client->start(program, arguments);
        m_clients.append(client);
        return client;
    }

private:
    // The socket comes before sway serves it: ready once a roundtrip comes back.
    static bool answers(const QString &socket)
    {
        // Null while nothing listens on the socket yet; the constructor's loop then simply tries
        // again.
        wl_display *display = wl_display_connect(QFile::encodeName(socket).constData());
        if (!display)
            return false;
        const bool ok = wl_display_roundtrip(display) >= 0;
        wl_display_disconnect(display);
        return ok;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_socket;
    QString m_error;
    QList<QProcess *> m_clients;
};
