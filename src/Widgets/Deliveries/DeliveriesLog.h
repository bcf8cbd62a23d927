#pragma once

#include <QLoggingCategory>

// The one logging category of the deliveries family (both tracking services): every source of the family reports its failures here.
Q_DECLARE_LOGGING_CATEGORY(lcDeliveries)
