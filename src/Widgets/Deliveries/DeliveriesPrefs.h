/*
 * Holds the chosen source and the tracked parcels as typed settings over UserDefaults, each tied
 * to its own change signal. C++ callers use the optional enumeration, while QML goes through the
 * QVariant pair, which ends in the same setter.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "Support/RecordSetting.h"
#include "TrackedParcel.h"
#include "Widgets/Deliveries/DeliverySource.h"

// The deliveries family's settings: the tracking service and the parcels.
class DeliveriesPrefs : public QObject, public SharedSettings<DeliveriesPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant deliverySource READ deliverySourceValue WRITE setDeliverySourceValue NOTIFY deliverySourceChanged)
    Q_PROPERTY(QList<TrackedParcel> trackedParcels READ trackedParcels WRITE setTrackedParcels NOTIFY trackedParcelsChanged)

public:
    explicit DeliveriesPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    std::optional<DeliverySource> deliverySource() const { return m_deliverySource.get(); }
    void setDeliverySource(const std::optional<DeliverySource> &value) { m_deliverySource.set(value); }
    // Returns the list by value: a change to it reaches the settings only through
    // setTrackedParcels().
    QList<TrackedParcel> trackedParcels() const { return m_trackedParcels.get(); }
    void setTrackedParcels(const QList<TrackedParcel> &value) { m_trackedParcels.set(value); }
    QVariant deliverySourceValue() const;
    void setDeliverySourceValue(const QVariant &value);

signals:
    void deliverySourceChanged();
    void trackedParcelsChanged();

private:
    Setting<std::optional<DeliverySource>> m_deliverySource;
    // A list of records needs its own codec, unlike the source above, which uses the default one.
    Setting<QList<TrackedParcel>, RecordListCodec<TrackedParcel>> m_trackedParcels;
};
