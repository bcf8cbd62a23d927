/*
 * Runs a dbus-daemon for one object's lifetime. The constructor writes a configuration into a
 * temporary folder, starts the daemon on it and reads the address it prints; only a complete
 * address makes the bus count as up, and each earlier exit leaves an error text instead.
 * Connections made later are remembered by name, so the destructor can drop them before it ends
 * the daemon's process group.
 */
#include "harness/PrivateBus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <algorithm>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

PrivateBus::PrivateBus()
    : PrivateBus(Options())
{
}

PrivateBus::PrivateBus(Options options)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    QString dirs = options.extraConfig;
    // Folder names are escaped because they land inside XML; extraConfig goes in as it is and has
    // to be valid markup.
    for (const QString &d : options.serviceDirs)
        dirs += QStringLiteral("<servicedir>%1</servicedir>").arg(d.toHtmlEscaped());
    QFile conf(m_dir.filePath(QStringLiteral("bus.conf")));
    if (!conf.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }
    conf.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                   "<auth>EXTERNAL</auth>%2"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                   .arg(m_dir.path().toHtmlEscaped(), dirs)
                   .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    conf.close();

    QProcessEnvironment env = options.environment;
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_daemon.setProcessEnvironment(env);
    // Its own process group, so the services it starts go down with it; and down with this
    // process too, should a test crash before cleaning up.
    m_daemon.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // Without forking, the process QProcess knows stays the daemon itself, which the group kill
    // relies on. The configuration names only a folder for the socket, so the real address has to
    // come from standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(options.startTimeoutMs)) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return;
    }
    // A second full allowance: with the default 5000 ms, starting and printing the address may
    // take up to 10 seconds together.
    QDeadlineTimer deadline(options.startTimeoutMs);
    QByteArray out;
    // The address may come in pieces; it is whole once its newline is there.
    while (!out.contains('\n') && !deadline.hasExpired()) {
        m_daemon.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        out += m_daemon.readAllStandardOutput();
    }
    if (!out.contains('\n')) {
        m_error = QStringLiteral("dbus-daemon printed no address");
        return;
    }
    m_address = QString::fromUtf8(out.left(out.indexOf('\n'))).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // Taken before the waits, because processId() is 0 once the daemon has finished, and a kill on
    // group 0 would hit the test's own group.
    const pid_t group = pid_t(m_daemon.processId());
    ::kill(-group, SIGTERM);
    if (!m_daemon.waitForFinished(2000)) {
        ::kill(-group, SIGKILL);
        m_daemon.waitForFinished(2000);
    }
    // Services that outlived the daemon in its group get the same end.
    ::kill(-group, SIGKILL);
}

QDBusConnection PrivateBus::connect(const QString &name)
{
    // Qt keeps connections by name for the whole process and returns the existing one for a known
    // name. With the address added, "client" on two buses gives two connections, while asking
    // twice on one bus gives the same one.
    const QString unique = name + QLatin1Char('@') + m_address;
    if (!m_connections.contains(unique))
        m_connections.append(unique);
    return QDBusConnection::connectToBus(m_address, unique);
}
