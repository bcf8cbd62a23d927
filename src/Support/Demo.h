#pragma once

#include <QDateTime>

class QProcessEnvironment;

// The sample-data mode: with TAMSEL_DEMO in the environment (any value, empty too) the
// features that would show the user's own calendar, devices and network show fixed sample
// data instead. The switch is read once. Each family keeps its own samples (as plain records
// its services turn into their own) in its <Family>Demo files, in this namespace.
namespace Demo {

// Whether the mode is on; fixed at the first call for the life of the process.
bool isOn();
// Whether an environment switches the mode on.
bool isOnIn(const QProcessEnvironment &environment);

// The moment the samples were first asked for: the one "now" that samples fixed for the life
// of the process (device readings, a birthday) are stamped with.
const QDateTime &firstUse();

} // namespace Demo
