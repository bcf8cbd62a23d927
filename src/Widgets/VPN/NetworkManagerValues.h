#pragma once

#include <QDBusArgument>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// What the VPN service reads of NetworkManager's D-Bus values. Every value is type-checked: a
// connection with a field of the wrong type is skipped, never guessed at.
namespace NetworkManagerValues {

using Settings = QMap<QString, QVariantMap>;

// A connection's settings (a{sa{sv}}) from a reply argument; nothing for another signature.
std::optional<Settings> settings(const QVariant &argument);

struct VpnEntry
{
    QString uuid;
    QString name;
    bool operator==(const VpnEntry &) const = default;
};

// A VPN or WireGuard connection with a uuid and a name; nothing for anything else.
std::optional<VpnEntry> vpnEntry(const Settings &settings);

struct Active
{
    QString uuid;
    uint state = 0;
};

// An active connection's properties (a{sv}): its uuid and state.
std::optional<Active> active(const QVariantMap &properties);

// A property map (a{sv}) from a reply argument.
std::optional<QVariantMap> propertyMap(const QVariant &argument);

// A list of object paths (ao) from a reply argument, or from a property's variant.
std::optional<QStringList> objectPaths(const QVariant &argument);

// "Connecting", "Connected", "Disconnecting" for the active states 1 to 3; "Disconnected"
// for every other.
QString statusWord(std::optional<uint> state);

} // namespace NetworkManagerValues
