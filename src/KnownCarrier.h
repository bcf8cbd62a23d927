#pragma once

#include <QObject>

#include "Enums.h"

// The parcel carriers a tracked parcel can name. The raw value (the case name) is what the
// saved parcels hold; rawValue() / fromRawValue<KnownCarrier>() / allCases<KnownCarrier>()
// from Enums.h work on it like on the other enumerations.
namespace Carriers {
Q_NAMESPACE

enum class KnownCarrier { amazon, brt, dhl, fedex, gls, poste, sda, tnt, ups, usps };
Q_ENUM_NS(KnownCarrier)

} // namespace Carriers

using Carriers::KnownCarrier;
