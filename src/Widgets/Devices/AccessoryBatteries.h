#pragma once

#include <QDateTime>
#include <QList>
#include <QVariantMap>

#include <optional>

#include "Platform/BlueZ.h"
#include "Widgets/Devices/DeviceBattery.h"

// Battery readings of accessories from what the Bluetooth daemon and UPower report. Values of
// another type than the interface defines, and levels outside 0...100, count as missing.
namespace AccessoryBatteries {

// Connected Bluetooth devices that report a battery, in object-path order; never charging.
QList<DeviceBattery> fromBlueZ(const BlueZ::Objects &objects, const QDateTime &now);
// A present device that does not power the computer, with a model name and a level.
std::optional<DeviceBattery> fromUPower(const QVariantMap &properties, const QDateTime &now);
QList<DeviceBattery> fromUPower(const QList<QVariantMap> &devices, const QDateTime &now);

// The paired audio device a headphones tile shows: the first named like AirPods, else the
// first; audio devices are those of the major device class 4.
struct HeadphoneChoice
{
    QString name;
    QString address;
    QString path;
    bool connected = false;

    bool operator==(const HeadphoneChoice &) const = default;
};
std::optional<HeadphoneChoice> chooseHeadphones(const BlueZ::Objects &objects);

// A property of exactly this type, else nothing.
template <typename T>
std::optional<T> typed(const QVariantMap &properties, const char *key)
{
    const auto it = properties.constFind(QString::fromLatin1(key));
    if (it == properties.constEnd() || it->metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return it->value<T>();
}

} // namespace AccessoryBatteries
