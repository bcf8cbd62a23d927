#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#include "harness/PrivateBus.h"

// Settings for a copy of the program that a test starts: its calendars come from its own empty
// folder, so it never starts the desktop's calendar server on the shared test bus (a server
// started there would run with the bus's environment, not the test's throwaway home).
inline void keepCalendarsLocal(const QString &configHome)
{
    const QString path = configHome + QStringLiteral("/tamsel/defaults.json");
    QDir().mkpath(configHome + QStringLiteral("/tamsel"));
    QJsonObject values;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        values = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    values.insert(QStringLiteral("calendarBackend"), QStringLiteral("folder"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(values).toJson());
}

// A copy of the program on the shared test bus would have the desktop's services activated
// there (the secret store, under the real home) and meet the copies other tests start: it gets
// the test's own bus, on which nothing is activatable.
inline void useOwnBus(QProcessEnvironment &env, const PrivateBus &bus)
{
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
}
