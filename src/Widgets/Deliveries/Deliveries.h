#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

#include "Widgets/Deliveries/DeliverySource.h"
#include "TrackedParcel.h"
#include "Widgets/Deliveries/ParcelDelivery.h"

// One row of the deliveries views, whichever source it came from.
struct DeliveryItem
{
    QString id;    // the Parcel identity, or the tracked parcel's UUID in upper case
    QString title; // the label, or the number when there is none
    std::optional<ParcelDelivery::State> state;
    QString summary;
    QString carrierName; // may be empty
    QString number;
    QList<TrackedEvent> events;
    std::optional<QUrl> link;       // a page tracking the number; none for Parcel rows
    std::optional<QUuid> localID;   // the tracked parcel; none for Parcel rows

    bool operator==(const DeliveryItem &) const = default;
};

// The chosen source's deliveries as rows, and its refresh.
namespace Deliveries {

// Parcel rows in the service's order with delivered ones moved to the end; tracked numbers in
// stored order. `carrierName` names a Parcel carrier code.
QList<DeliveryItem> items(std::optional<DeliverySource> source, const QList<ParcelDelivery> &parcel,
                          const std::function<QString(const QString &)> &carrierName,
                          const QList<TrackedParcel> &tracked, const QDateTime &now);
// The same over the shared services and settings.
QList<DeliveryItem> items(std::optional<DeliverySource> source);

DeliveryItem item(const ParcelDelivery &delivery, const QString &carrierName, const QDateTime &now);
// `live`: the numbers follow the tracking service (else they are plain manual numbers).
DeliveryItem item(const TrackedParcel &parcel, bool live);

// "Parcel", "17TRACK", or "Tracking numbers" for the rest.
QString sourceName(std::optional<DeliverySource> source);

// Refreshes the chosen source's service; `done` runs when it has finished.
void refresh(bool force, std::function<void()> done = {});

} // namespace Deliveries
