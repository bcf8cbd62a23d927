/*
 * Turns Parcel deliveries and locally stored tracking numbers into the same kind of row, and
 * passes a refresh on to the chosen source's service. The items() that takes only a source
 * collects the shared services' and settings' data for the full one, which picks the list by
 * source and builds each row with item(). Rows are built anew on each call and nothing is cached
 * here, so callers must ask again after a change.
 */
#include "Widgets/Deliveries/Deliveries.h"

#include <QCoreApplication>

#include <algorithm>

#include "KnownCarrier.h"
#include "RecordCoding.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"

namespace Deliveries {

namespace {

const QString separator = QStringLiteral(" · ");

// These are free functions without a QObject's tr(), so the translation context is named by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("Deliveries", text);
}

} // namespace

DeliveryItem item(const ParcelDelivery &delivery, const QString &carrierName, const QDateTime &now)
{
    DeliveryItem row;
    row.id = delivery.id();
    row.title = delivery.description.isEmpty() ? delivery.trackingNumber : delivery.description;
    row.state = delivery.effectiveState();
    row.summary = delivery.summary(now);
    row.carrierName = carrierName;
    row.number = delivery.trackingNumber;
    // The link and the local ID stay unset for Parcel rows.
    for (const ParcelDelivery::Event &e : delivery.events)
        row.events.append({e.event, e.date, e.location});
    return row;
}

DeliveryItem item(const TrackedParcel &parcel, bool live)
{
    DeliveryItem row;
    if (!live) {
        // A manual number has no state; its summary is "carrier · number", or the number alone
        // when no carrier was picked.
        row.summary = parcel.carrier ? Carriers::name(*parcel.carrier) + separator + parcel.number : parcel.number;
    } else if (const std::optional<ParcelDelivery::State> s = SeventeenTrackService::state(parcel.status)) {
        row.state = s;
        row.summary = ParcelDelivery::title(*s);
        // An expected date takes precedence over the first event's description, which is used only
        // in transit. A delivered parcel shows its state title alone.
        if (*s != ParcelDelivery::State::delivered && parcel.expected)
            //: %1 is the expected delivery date, as the carrier wrote it.
            row.summary += separator + tr("expected %1").arg(*parcel.expected);
        else if (*s == ParcelDelivery::State::inTransit && !parcel.events.isEmpty())
            row.summary += separator + parcel.events.first().description;
    } else {
        // Reached when the stored status gives no state; the row's state then stays empty.
        row.summary = tr("Waiting for the first update");
    }
    row.id = RecordCoding::uuidText(parcel.id);
    row.title = parcel.title.isEmpty() ? parcel.number : parcel.title;
    row.carrierName = parcel.carrier ? Carriers::name(*parcel.carrier) : QString();
    row.number = parcel.number;
    row.events = parcel.events;
    row.localID = parcel.id;
    // A picked carrier wins over one detected from the number. Detection serves only the link: the
    // row's carrier name stays empty when none was picked.
    const std::optional<KnownCarrier> carrier = parcel.carrier ? parcel.carrier : Carriers::detect(parcel.number);
    if (carrier)
        row.link = Carriers::trackingURL(*carrier, parcel.number);
    // Without a carrier's own page the link falls back to one that works from the number alone.
    if (!row.link)
        row.link = Carriers::universalURL(parcel.number);
    return row;
}

QList<DeliveryItem> items(std::optional<DeliverySource> source, const QList<ParcelDelivery> &parcel,
                          const std::function<QString(const QString &)> &carrierName,
                          const QList<TrackedParcel> &tracked, const QDateTime &now)
{
    QList<DeliveryItem> rows;
    if (!source)
        return rows;
    if (*source == DeliverySource::parcel) {
        for (const ParcelDelivery &d : parcel)
            rows.append(item(d, carrierName(d.carrierCode), now));
        // The stable form keeps the service's order within both groups: delivered A, open B,
        // delivered C, open D becomes B, D, A, C.
        std::stable_partition(rows.begin(), rows.end(), [](const DeliveryItem &row) {
            return row.state != ParcelDelivery::State::delivered;
        });
        return rows;
    }
    const bool live = *source == DeliverySource::seventeenTrack;
    for (const TrackedParcel &p : tracked)
        rows.append(item(p, live));
    return rows;
}

QList<DeliveryItem> items(std::optional<DeliverySource> source)
{
    const ParcelService &service = ParcelService::shared();
    return items(
        source, service.deliveries(), [&service](const QString &code) { return service.carrierName(code); },
        DeliveriesPrefs::shared().trackedParcels(), QDateTime::currentDateTime());
}

QString sourceName(std::optional<DeliverySource> source)
{
    // An empty source equals neither value and ends up with the general name.
    if (source == DeliverySource::parcel)
        return QStringLiteral("Parcel");
    if (source == DeliverySource::seventeenTrack)
        return QStringLiteral("17TRACK");
    return tr("Tracking numbers");
}

void refresh(bool force, std::function<void()> done)
{
    const std::optional<DeliverySource> source = DeliveriesPrefs::shared().deliverySource();
    if (source == DeliverySource::parcel)
        ParcelService::shared().refresh(force, std::move(done));
    else if (source == DeliverySource::seventeenTrack)
        SeventeenTrackService::shared().refresh(force, std::move(done));
    else if (done)
        done();
}

} // namespace Deliveries
