/*
 * Finds one local IPv4 address: current() copies the system's interfaces into plain structs and
 * hands them to pick(), whose result depends only on the list it is given.
 */
#include "Widgets/NetworkInfo/LocalAddress.h"

#include <QNetworkInterface>

namespace LocalAddress {

bool qualifies(const QString &interfaceName)
{
    for (const char *prefix : {"en", "eth", "wl", "ww"}) {
        if (interfaceName.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

std::optional<QString> pick(const QList<Interface> &interfaces)
{
    for (const Interface &interface : interfaces) {
        if (qualifies(interface.name) && !interface.ipv4.isEmpty())
            return interface.ipv4.first();
    }
    return std::nullopt;
}

std::optional<QString> current()
{
    QList<Interface> interfaces;
    for (const QNetworkInterface &system : QNetworkInterface::allInterfaces()) {
        Interface interface{system.name(), {}};
        for (const QNetworkAddressEntry &entry : system.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                interface.ipv4.append(entry.ip().toString());
        }
        interfaces.append(interface);
    }
    return pick(interfaces);
}

} // namespace LocalAddress
