/*
 * Turns raw D-Bus property maps into battery readings, and picks one paired audio device out of
 * the Bluetooth objects. Each property goes through typed(), which yields nothing for an absent
 * key or another type, so incomplete devices are skipped and not reported with made-up values. The
 * caller passes the time, and it is stamped on each reading unchanged.
 */
#include "Widgets/Devices/AccessoryBatteries.h"

namespace AccessoryBatteries {

QList<DeviceBattery> fromBlueZ(const BlueZ::Objects &objects, const QDateTime &now)
{
    QList<DeviceBattery> list;
    for (const auto &interfaces : objects) {
        const QVariantMap device = interfaces.value(QString::fromLatin1(BlueZ::deviceInterface));
        const auto battery = interfaces.constFind(QString::fromLatin1(BlueZ::batteryInterface));
        // Comparing the optional with true also rejects a device whose Connected property is
        // missing.
        if (device.isEmpty() || battery == interfaces.constEnd() || typed<bool>(device, "Connected") != true)
            continue;
        const auto percentage = typed<uchar>(*battery, "Percentage");
        const auto level = percentage ? DeviceBattery::levelFrom(*percentage) : std::nullopt;
        QString name = typed<QString>(device, "Alias").value_or(QString());
        // The alias comes first, and the name stands in when it is missing or empty.
        if (name.isEmpty())
            name = typed<QString>(device, "Name").value_or(QString());
        if (!level || name.isEmpty())
            continue;
        list.append({name, *level, false, now});
    }
    return list;
}

std::optional<DeviceBattery> fromUPower(const QVariantMap &properties, const QDateTime &now)
{
    const QString model = typed<QString>(properties, "Model").value_or(QString());
    const auto percentage = typed<double>(properties, "Percentage");
    const auto level = percentage ? DeviceBattery::levelFrom(*percentage) : std::nullopt;
    // Missing properties fail these tests too, as an empty optional equals neither false nor true.
    if (typed<bool>(properties, "PowerSupply") != false || typed<bool>(properties, "IsPresent") != true
        || model.isEmpty() || !level)
        return std::nullopt;
    // Any other state, or none, counts as not charging.
    const bool charging = typed<uint>(properties, "State") == 1u;
    return DeviceBattery{model, *level, charging, now};
}

QList<DeviceBattery> fromUPower(const QList<QVariantMap> &devices, const QDateTime &now)
{
    QList<DeviceBattery> list;
    for (const QVariantMap &properties : devices) {
        if (const auto reading = fromUPower(properties, now))
            list.append(*reading);
    }
    return list;
}

std::optional<HeadphoneChoice> chooseHeadphones(const BlueZ::Objects &objects)
{
    constexpr uint majorClassAudio = 4;
    std::optional<HeadphoneChoice> first;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        const QVariantMap device = it.value().value(QString::fromLatin1(BlueZ::deviceInterface));
        const auto deviceClass = typed<uint>(device, "Class");
        // The major class sits in bits 8 to 12 of the device class: 0x240404 shifted by 8 is
        // 0x2404, and masked with 0x1F it gives 4.
        if (typed<bool>(device, "Paired") != true || !deviceClass || ((*deviceClass >> 8) & 0x1F) != majorClassAudio)
            continue;
        HeadphoneChoice choice{typed<QString>(device, "Alias").value_or(QString()),
                               typed<QString>(device, "Address").value_or(QString()), it.key(),
                               typed<bool>(device, "Connected").value_or(false)};
        // A match by name ends the search even when an earlier device is held in first, and
        // whether or not it is connected.
        if (choice.name.contains(QLatin1String("airpods"), Qt::CaseInsensitive))
            return choice;
        if (!first)
            first = choice;
    }
    return first;
}

} // namespace AccessoryBatteries
