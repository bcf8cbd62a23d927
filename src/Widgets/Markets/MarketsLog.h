#pragma once

#include <QLoggingCategory>

// The one logging category of the markets family (crypto and stocks): every source of the family reports its failures here.
Q_DECLARE_LOGGING_CATEGORY(lcMarkets)
