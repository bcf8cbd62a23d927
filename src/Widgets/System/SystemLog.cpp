/*
 * Defines the logging category whose name Qt's filter rules match.
 */
#include "Widgets/System/SystemLog.h"

Q_LOGGING_CATEGORY(lcSystem, "tamsel.system")
