/*
 * Turns the loosely typed values that NetworkManager sends over D-Bus into checked C++ values, or
 * none when the shape is not the expected one. Raw D-Bus containers pass two tests before they are
 * read: the Qt type, then the D-Bus signature. The functions that pick out a VPN entry or an
 * active connection work on maps already unpacked this way.
 */
#include "Widgets/VPN/NetworkManagerValues.h"

#include <QDBusObjectPath>
#include <QDBusVariant>

namespace NetworkManagerValues {

namespace {

// Tests the exact type, because toString() would also turn a number into text.
bool isString(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

// A variant-wrapped value arrives either unwrapped or as a QDBusVariant.
QVariant unwrapped(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

std::optional<Settings> settings(const QVariant &argument)
{
    if (argument.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument dbus = argument.value<QDBusArgument>();
    // A map from section name to a map of keys and variants. Tested first, since reading an
    // argument of another shape would not give a usable map.
    if (dbus.currentSignature() != QLatin1String("a{sa{sv}}"))
        return std::nullopt;
    Settings map;
    dbus >> map;
    return map;
}

std::optional<VpnEntry> vpnEntry(const Settings &settings)
{
    const auto section = settings.constFind(QStringLiteral("connection"));
    if (section == settings.cend())
        return std::nullopt;
    // A missing key gives an invalid QVariant, which fails the string test below just as a wrong
    // type does.
    const QVariant type = section->value(QStringLiteral("type"));
    const QVariant uuid = section->value(QStringLiteral("uuid"));
    const QVariant id = section->value(QStringLiteral("id"));
    if (!isString(type) || !isString(uuid) || !isString(id))
        return std::nullopt;
    if (type.toString() != QLatin1String("vpn") && type.toString() != QLatin1String("wireguard"))
        return std::nullopt;
    if (uuid.toString().isEmpty() || id.toString().isEmpty())
        return std::nullopt;
    return VpnEntry{uuid.toString(), id.toString()};
}

std::optional<QVariantMap> propertyMap(const QVariant &argument)
{
    // The map may already be unpacked; otherwise it is still a raw argument and is read below.
    if (argument.metaType() == QMetaType::fromType<QVariantMap>())
        return argument.toMap();
    if (argument.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument dbus = argument.value<QDBusArgument>();
    if (dbus.currentSignature() != QLatin1String("a{sv}"))
        return std::nullopt;
    QVariantMap map;
    dbus >> map;
    return map;
}

std::optional<Active> active(const QVariantMap &properties)
{
    const QVariant uuid = unwrapped(properties.value(QStringLiteral("Uuid")));
    const QVariant state = unwrapped(properties.value(QStringLiteral("State")));
    // The state must be an unsigned integer exactly; a missing property is invalid and ends here
    // too.
    if (!isString(uuid) || state.metaType().id() != QMetaType::UInt)
        return std::nullopt;
    return Active{uuid.toString(), state.toUInt()};
}

// Accepts a ready list or a raw argument, either of them wrapped in a variant or not. An empty
// array gives an empty list; none means the value was of another kind.
std::optional<QStringList> objectPaths(const QVariant &argument)
{
    const QVariant value = unwrapped(argument);
    if (value.metaType() == QMetaType::fromType<QList<QDBusObjectPath>>()) {
        QStringList paths;
        for (const QDBusObjectPath &path : value.value<QList<QDBusObjectPath>>())
            paths.append(path.path());
        return paths;
    }
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument dbus = value.value<QDBusArgument>();
    if (dbus.currentSignature() != QLatin1String("ao"))
        return std::nullopt;
    QList<QDBusObjectPath> list;
    dbus >> list;
    QStringList paths;
    for (const QDBusObjectPath &path : std::as_const(list))
        paths.append(path.path());
    return paths;
}

QString statusWord(std::optional<uint> state)
{
    // No state counts as 0 and shares the default with every number outside 1 to 3. The words are
    // fixed and do not pass through translation.
    switch (state.value_or(0)) {
    case 1:
        return QStringLiteral("Connecting");
    case 2:
        return QStringLiteral("Connected");
    case 3:
        return QStringLiteral("Disconnecting");
    default:
        return QStringLiteral("Disconnected");
    }
}

} // namespace NetworkManagerValues
