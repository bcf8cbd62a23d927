#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

// Whether the desktop can show notifications: a notification server owns, or can be started
// for, org.freedesktop.Notifications on the session bus. Desktops ask no per-application
// permission, so a present server stands for "allowed" and a missing one for "denied". The
// question goes out asynchronously; the answer arrives on the event loop.
namespace NotificationAvailability {

enum class Status {
    allowed,      // the name has an owner, or the bus can start its server
    denied,       // no server for the name
    undetermined, // no session bus, or the bus did not answer
};

inline constexpr const char *serviceName = "org.freedesktop.Notifications";

// The answer is dropped when `context` is gone first.
void check(const QDBusConnection &bus, QObject *context, std::function<void(Status)> done);
void check(QObject *context, std::function<void(Status)> done);

// From the bus's two answers; either may be missing when its call failed.
Status statusFrom(std::optional<bool> hasOwner, std::optional<bool> activatable);

} // namespace NotificationAvailability
