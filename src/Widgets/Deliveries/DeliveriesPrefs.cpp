/*
 * Binds the two settings to their keys and change signals, and converts the source between its
 * optional enumeration and the QVariant that QML uses.
 */
#include "Widgets/Deliveries/DeliveriesPrefs.h"

DeliveriesPrefs::DeliveriesPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_deliverySource(this, &DeliveriesPrefs::deliverySourceChanged, defaults, QStringLiteral("deliverySource"))
    , m_trackedParcels(this, &DeliveriesPrefs::trackedParcelsChanged, defaults, QStringLiteral("trackedParcels"))
{
}

// QML sees the source as its enumeration value, undefined when none is chosen.
QVariant DeliveriesPrefs::deliverySourceValue() const
{
    const auto source = deliverySource();
    return source ? QVariant(int(*source)) : QVariant();
}

void DeliveriesPrefs::setDeliverySourceValue(const QVariant &value)
{
    // Stays empty unless a known case is found, so a picker's -1, an unknown name or undefined
    // clears the choice, while 2 selects manual.
    std::optional<DeliverySource> source;
    if (value.metaType().id() == QMetaType::QString) {
        source = fromRawValue<DeliverySource>(value.toString());
    } else if (value.isValid() && !value.isNull()) {
        bool ok = false;
        const int v = value.toInt(&ok);
        // The cast alone would accept any int, hence the check against the real cases.
        if (ok && allCases<DeliverySource>().contains(DeliverySource(v)))
            source = DeliverySource(v);
    }
    setDeliverySource(source);
}
