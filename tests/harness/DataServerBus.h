#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

#include "harness/PrivateBus.h"

// evolution-data-server on a bus of its own, started by activation with a throwaway home:
// services the bus starts inherit its environment, so the shared test bus must not be used.
// This process's GLib finds the server on that bus too. One per test program. `byHand`: nothing
// is activatable; the test starts and stops the source registry itself, as a desktop whose
// server comes and goes.
class DataServerBus
{
public:
    enum class Start { onDemand, byHand };

    explicit DataServerBus(Start start = Start::onDemand)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString root = m_home.path();
        for (const char *dir : {"home", "config", "data", "cache", "run"})
            QDir(root).mkpath(QLatin1String(dir));
        QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QList<std::pair<const char *, QString>> vars = {
            {"HOME", root + QStringLiteral("/home")},
            {"XDG_CONFIG_HOME", root + QStringLiteral("/config")},
            {"XDG_DATA_HOME", root + QStringLiteral("/data")},
            {"XDG_CACHE_HOME", root + QStringLiteral("/cache")},
            {"XDG_RUNTIME_DIR", root + QStringLiteral("/run")},
            {"GSETTINGS_BACKEND", QStringLiteral("memory")},
        };
        for (const auto &[name, value] : vars) {
            env.insert(QLatin1String(name), value);
            qputenv(name, value.toUtf8());
        }
        env.remove(QStringLiteral("DISPLAY"));
        PrivateBus::Options options;
        if (start == Start::onDemand)
            options.serviceDirs = {QStringLiteral("/usr/share/dbus-1/services")};
        options.environment = env;
        m_bus = std::make_unique<PrivateBus>(options);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
        m_registry.setProcessEnvironment(env);
        m_registry.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~DataServerBus() { stopRegistry(); }

    PrivateBus &bus() { return *m_bus; }

    // The source registry, started on this bus (byHand).
    bool startRegistry()
    {
        m_registry.start(QStringLiteral("/usr/libexec/evolution-source-registry"), {});
        return m_registry.waitForStarted(5000);
    }
    void stopRegistry()
    {
        if (m_registry.state() == QProcess::NotRunning)
            return;
        m_registry.terminate();
        if (!m_registry.waitForFinished(5000)) {
            m_registry.kill();
            m_registry.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<PrivateBus> m_bus;
    QProcess m_registry;
};
