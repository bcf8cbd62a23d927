/*
 * Defines the logging category through which the markets sources report failures.
 */
#include "Widgets/Markets/MarketsLog.h"

Q_LOGGING_CATEGORY(lcMarkets, "tamsel.markets")
