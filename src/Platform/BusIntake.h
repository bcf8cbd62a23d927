#pragma once

class QDBusConnection;

// How much a D-Bus connection takes in before it stops reading.
namespace BusIntake {

// libdbus stops reading a connection while the messages it has read but not yet seen freed pass
// a size (63 MB unless set), and reads on once they are freed. QtDBus frees a message on the
// thread that handled it, where its socket notifier cannot be turned back on: one message past
// that size, sent by any peer, left the connection deaf for good. With no such size, reading
// never stops; what one message may hold stays bounded by the bus (128 MiB at most).
void neverStopReading(const QDBusConnection &bus);

} // namespace BusIntake
