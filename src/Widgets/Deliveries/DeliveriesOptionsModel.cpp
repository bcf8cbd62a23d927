#include "Widgets/Deliveries/DeliveriesOptionsModel.h"

#include "Enums.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"

namespace {

// One choice of a settings picker.
QVariantMap pickerChoice(const QString &text, int value)
{
    return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

} // namespace

QVariantList DeliveriesOptionsModel::sources() const
{
    return {pickerChoice(tr("Not chosen yet"), -1),
            pickerChoice(tr("Parcel (Premium)"), int(DeliverySource::parcel)),
            pickerChoice(tr("17TRACK"), int(DeliverySource::seventeenTrack)),
            pickerChoice(tr("Just tracking numbers"), int(DeliverySource::manual))};
}

void DeliveriesOptionsModel::parcelKeyChanged()
{
    ParcelService::shared().keyChanged();
}

void DeliveriesOptionsModel::seventeenTrackKeyChanged()
{
    SeventeenTrackService::shared().keyChanged();
}
