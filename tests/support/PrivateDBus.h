#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QUuid>

#include <memory>

// A D-Bus daemon of the test's own (standing in for the system bus), ended with the object.
class PrivateDBus
{
public:
    PrivateDBus()
    {
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                               QStringLiteral("--print-address=1")});
        m_daemon.setStandardErrorFile(QProcess::nullDevice());
        m_daemon.start();
        if (m_daemon.waitForStarted(3000) && m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateDBus()
    {
        for (const QString &name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
    }

    bool isUp() const { return !m_address.isEmpty(); }

    // A new connection to the bus, as a program of its own would have.
    QDBusConnection connect(const QString &name)
    {
        const QString unique = name + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128);
        m_names << unique;
        return QDBusConnection::connectToBus(m_address, unique);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};
