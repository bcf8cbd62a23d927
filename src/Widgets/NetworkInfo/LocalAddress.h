#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The machine's own IPv4 address on its local network, as the IP tile's panel shows it.
namespace LocalAddress {

struct Interface
{
    QString name;
    QStringList ipv4; // in the system's order
};

// Wired, Wi-Fi and mobile-broadband interfaces ("en*", "eth*", "wl*", "ww*"); bridges,
// tunnels, container links and loopback do not count.
bool qualifies(const QString &interfaceName);

// The first IPv4 address of the first qualifying interface, in the order given.
std::optional<QString> pick(const QList<Interface> &interfaces);

// The system's interfaces, asked now.
std::optional<QString> current();

} // namespace LocalAddress
