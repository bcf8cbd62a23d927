/*
 * Answers NetworkManager's D-Bus calls from plain lists that the test fills. Every message goes
 * through handleMessage(), which picks the answer by method name alone, gathers the reply's
 * arguments and sends either them or an error. Activation and deactivation are only written down:
 * they change neither list, so a test that wants a new state edits `active` itself.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

// NetworkManager as far as the VPN service asks it: the settings of each connection, the active
// connections with their states, and activation and deactivation, which it records.
class StandInNetworkManager : public QDBusVirtualObject
{
public:
    using Settings = QMap<QString, QVariantMap>;

    struct Profile
    {
        QString path;
        Settings settings;
    };
    // Both values go out with the type they hold: a state set as 2u travels as an unsigned number,
    // one set as 2 as a signed one.
    struct ActiveConnection
    {
        QString path;
        QVariant uuid;
        QVariant state;
    };

    QList<Profile> profiles;
    QList<ActiveConnection> active;
    QStringList calls;
    QHash<QString, int> settingsReads;

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        const QString path = message.path();
        QVariantList reply;
        if (member == QLatin1String("ListConnections")) {
            QList<QDBusObjectPath> paths;
            for (const Profile &p : std::as_const(profiles))
                paths.append(QDBusObjectPath(p.path));
            reply.append(QVariant::fromValue(paths));
        } else if (member == QLatin1String("GetSettings")) {
            // Counted before the lookup, so reads of an unknown path show up too.
            ++settingsReads[path];
            // Paths should be distinct, as each match adds another argument to the reply. No match
            // leaves the reply empty, which becomes an error below.
            for (const Profile &p : std::as_const(profiles)) {
                if (p.path == path)
                    reply.append(QVariant::fromValue(p.settings));
            }
        } else if (member == QLatin1String("Get")) {
            // Any property asked for gets the list of active connections, wrapped in a variant as
            // the Properties interface demands.
            QList<QDBusObjectPath> paths;
            for (const ActiveConnection &a : std::as_const(active))
                paths.append(QDBusObjectPath(a.path));
            reply.append(QVariant::fromValue(QDBusVariant(QVariant::fromValue(paths))));
        } else if (member == QLatin1String("GetAll")) {
            for (const ActiveConnection &a : std::as_const(active)) {
                if (a.path == path)
                    reply.append(QVariantMap{{"Uuid", a.uuid}, {"State", a.state}, {"Id", "ignored"}});
            }
        } else if (member == QLatin1String("ActivateConnection") || member == QLatin1String("DeactivateConnection")) {
            // Arguments are read as object paths, and one of another type becomes an empty string.
            // Activating /s/1 with "/" for the device and the specific object is noted as
            // "ActivateConnection /s/1 / /".
            QStringList arguments;
            for (const QVariant &argument : message.arguments())
                arguments.append(argument.value<QDBusObjectPath>().path());
            calls.append(member + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
            if (member == QLatin1String("ActivateConnection"))
                reply.append(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/NetworkManager/ActiveConnection/9")));
        }
        // An empty reply means an unknown method or path, except for DeactivateConnection, which
        // has nothing to return. Empty lists do not end up here: with no profiles, ListConnections
        // still carries one argument, an empty array.
        if (reply.isEmpty() && member != QLatin1String("DeactivateConnection")) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
            return true;
        }
        connection.send(message.createReply(reply));
        return true;
    }

    // Builds settings in the nested form GetSettings returns, section by section. The ipv4 section
    // is there beside "connection", so a reader has to pick the right one.
    static Settings profile(const QVariant &type, const QVariant &uuid, const QVariant &id)
    {
        return {{"connection", QVariantMap{{"type", type}, {"uuid", uuid}, {"id", id}}},
                {"ipv4", QVariantMap{{"method", "auto"}}}};
    }
};
