#include "Platform/BusIntake.h"

#include <QDBusConnection>

#include <dlfcn.h>

#include <limits>

namespace BusIntake {

void neverStopReading(const QDBusConnection &bus)
{
    // libdbus is loaded with QtDBus; taken from there, it needs no headers of its own.
    using SetSize = void (*)(void *connection, long size);
    static const auto setMaxReceivedSize
        = reinterpret_cast<SetSize>(dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size"));
    if (void *connection = bus.internalPointer(); connection && setMaxReceivedSize)
        setMaxReceivedSize(connection, std::numeric_limits<long>::max());
}

} // namespace BusIntake
