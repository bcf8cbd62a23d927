#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "Support/Demo.h"

// The devices family's samples in the sample-data mode.
namespace Demo {

struct DeviceReading
{
    QString name;
    int level = 0; // percent
    bool charging = false;
    QDateTime readAt;

    bool operator==(const DeviceReading &) const = default;
};
// Phone, watch, earbuds, mouse in that order; all stamped with firstUse().
const QList<DeviceReading> &devices();

} // namespace Demo
