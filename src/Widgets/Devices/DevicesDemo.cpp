/*
 * Builds the sample readings once, at the first call, and hands out a reference to that same list
 * afterwards, so their shared time stamp stays the same throughout the run.
 */
#include "Widgets/Devices/DevicesDemo.h"

namespace Demo {

const QList<DeviceReading> &devices()
{
    static const QList<DeviceReading> list = [] {
        const QDateTime at = firstUse();
        return QList<DeviceReading>{
            {QStringLiteral("iPhone"), 34, false, at},
            {QStringLiteral("Apple Watch"), 58, false, at},
            {QStringLiteral("AirPods Pro"), 82, false, at},
            {QStringLiteral("Magic Mouse"), 100, true, at},
        };
    }();
    return list;
}

} // namespace Demo
