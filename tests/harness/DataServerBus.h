#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

#include "harness/PrivateBus.h"

// evolution-data-server on a bus of its own, started by activation with a throwaway home:
// services the bus starts inherit its environment, so the shared test bus must not be used.
// This process's GLib finds the server on that bus too. One per test program.
class DataServerBus
{
public:
    DataServerBus()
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
        options.serviceDirs = {QStringLiteral("/usr/share/dbus-1/services")};
        options.environment = env;
        m_bus = std::make_unique<PrivateBus>(options);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    }

    PrivateBus &bus() { return *m_bus; }

private:
    QTemporaryDir m_home;
    std::unique_ptr<PrivateBus> m_bus;
};
