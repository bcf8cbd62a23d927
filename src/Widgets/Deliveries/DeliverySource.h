#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Enums.h" // rawValue(), fromRawValue(), allCases()

// Where the deliveries tile reads its parcels. The case names are the values the settings
// files hold.
namespace DeliveriesEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(DeliveriesEnums)

enum class DeliverySource { parcel, seventeenTrack, manual };
Q_ENUM_NS(DeliverySource)

} // namespace DeliveriesEnums

using DeliveriesEnums::DeliverySource;
