#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One entry of /sys/class/power_supply: its folder name and the values of its uevent file,
// keyed without the "POWER_SUPPLY_" prefix ("TYPE", "CAPACITY", ...).
struct PowerSupply
{
    QString name;
    QHash<QByteArray, QByteArray> values;

    QByteArray value(const char *key) const { return values.value(QByteArray(key)); }
    bool operator==(const PowerSupply &) const = default;
};

namespace PowerSupplies {

QHash<QByteArray, QByteArray> parseUevent(QByteArrayView text);

// The computer's own battery: the first in the list (kept in name order) of type Battery whose
// scope is not Device (a mouse, a headset) and that is present. Null when there is none.
const PowerSupply *systemBattery(const QList<PowerSupply> &supplies);

// Whole percent: CAPACITY when it is 0-100, else ENERGY_NOW x 100 / ENERGY_FULL (or the
// CHARGE_ pair), truncated and capped at 100. None when neither gives a figure.
std::optional<int> level(const PowerSupply &battery);
bool isCharging(const PowerSupply &battery);

// CYCLE_COUNT, when the battery reports one.
std::optional<qint64> cycleCount(const PowerSupply &battery);
// What the battery holds when full as a fraction of its design, at most 1: ENERGY_FULL over
// ENERGY_FULL_DESIGN, else the CHARGE_ pair; never one of each. None without a design of at
// least 1.
std::optional<double> capacity(const PowerSupply &battery);

} // namespace PowerSupplies
