/*
 * Defines the category under the name that logging filter rules match.
 */
#include "Widgets/Devices/DevicesLog.h"

Q_LOGGING_CATEGORY(lcDevices, "tamsel.devices")
