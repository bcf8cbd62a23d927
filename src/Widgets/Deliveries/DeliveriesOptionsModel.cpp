/*
 * Supplies the source picker's choices and passes word of a newly saved key to the shared service
 * it belongs to. Key and choice are stored elsewhere; this class holds no state.
 */
#include "Widgets/Deliveries/DeliveriesOptionsModel.h"

#include <QCoreApplication>

#include "Enums.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"

namespace {

// The texts keep the Widget Options page's translation context, where they were first translated.
QString pageText(const char *text)
{
    return QCoreApplication::translate("WidgetOptionsModel", text);
}

// One choice of a settings picker.
QVariantMap pickerChoice(const QString &text, int value)
{
    return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

} // namespace

QVariantList DeliveriesOptionsModel::sources() const
{
    // QT_TRANSLATE_NOOP only marks each literal for the translation tools, which cannot see
    // through pageText(); the lookup happens there. Context and literal must match in both places,
    // or the text stays untranslated.
    return {pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Not chosen yet")), -1),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Parcel (Premium)")), int(DeliverySource::parcel)),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "17TRACK")), int(DeliverySource::seventeenTrack)),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Just tracking numbers")), int(DeliverySource::manual))};
}

void DeliveriesOptionsModel::parcelKeyChanged()
{
    ParcelService::shared().keyChanged();
}

void DeliveriesOptionsModel::seventeenTrackKeyChanged()
{
    SeventeenTrackService::shared().keyChanged();
}
