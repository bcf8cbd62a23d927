#pragma once

#include <QLoggingCategory>

// The one logging category of the devices family (headphones, accessory and phone batteries): every source of the family reports its failures here.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
