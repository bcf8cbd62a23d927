#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A D-Bus daemon of the test's own, so that services the test starts or owns (a stand-in
// notification server, a calendar server) never meet another test program on the shared bus.
// Services it activates inherit `environment`; everything it started is killed with it.
//
//     PrivateBus bus;
//     ASSERT_TRUE(bus.isUp()) << bus.error();
//     QDBusConnection c = bus.connect("client");
class PrivateBus
{
public:
    struct Options
    {
        // Folders of .service files the daemon may activate; none means nothing is activatable.
        QStringList serviceDirs;
        // The environment of the daemon and of every service it starts.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        int startTimeoutMs = 5000;
        // More of the daemon's configuration, such as <limit> elements.
        QString extraConfig;
    };

    PrivateBus();
    explicit PrivateBus(Options options);
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isUp() const { return !m_address.isEmpty(); }
    QString error() const { return m_error; }
    QString address() const { return m_address; }
    // The folder of its configuration, removed with the object.
    QString folder() const { return m_dir.path(); }
    // A connection of this process to the bus, under a name unique to this bus.
    QDBusConnection connect(const QString &name);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    QStringList m_connections;
};
