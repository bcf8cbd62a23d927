/*
 * Defines the logging category under which deliveries messages can be filtered.
 */
#include "Widgets/Deliveries/DeliveriesLog.h"

Q_LOGGING_CATEGORY(lcDeliveries, "tamsel.deliveries")
