#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

#include "Enums.h"

// The parcel carriers a tracked parcel can name. The raw value (the case name) is what the
// saved parcels hold; rawValue() / fromRawValue<KnownCarrier>() / allCases<KnownCarrier>()
// from Enums.h work on it like on the other enumerations.
namespace Carriers {
Q_NAMESPACE

enum class KnownCarrier { amazon, brt, dhl, fedex, gls, poste, sda, tnt, ups, usps };
Q_ENUM_NS(KnownCarrier)

// The display name ("Poste Italiane"); a brand, never translated.
QString name(KnownCarrier carrier);

// The carrier a tracking number's shape points to, if any; case and surrounding white space
// do not matter.
std::optional<KnownCarrier> detect(const QString &number);

// The carrier's own page tracking `number`, or the tracking service's public page for carriers
// without one. Nothing when no valid address can be made.
std::optional<QUrl> trackingURL(KnownCarrier carrier, const QString &number);

// The tracking service's public page for `number`, whatever the carrier.
std::optional<QUrl> universalURL(const QString &number);

} // namespace Carriers

using Carriers::KnownCarrier;
