/*
 * Judges a single reading: whether it is recent, what kind of device its name suggests, and
 * whether a reported percentage is usable. The kind comes from plain substring tests on the
 * lowercased name, so a renamed device can change its symbol.
 */
#include "Widgets/Devices/DeviceBattery.h"

#include <cmath>

#include "Platform/Rounding.h"
#include "Widgets/Devices/DevicesDemo.h"

bool DeviceBattery::isFresh(const QDateTime &now) const
{
    // The validity test is needed because secsTo() gives 0 for an invalid time, which would pass
    // as fresh. An age of 1799 seconds is fresh, 1800 is not.
    return updated.isValid() && updated.secsTo(now) < freshSeconds;
}

bool DeviceBattery::isPortable() const
{
    const QString lower = name.toLower();
    for (const char *word : {"mouse", "keyboard", "trackpad", "mac"}) {
        if (lower.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

QString DeviceBattery::symbol() const
{
    static const struct
    {
        const char *word;
        const char *symbol;
    } rows[] = {
        {"watch", "applewatch"}, {"ipad", "ipad"},         {"airpods", "airpodspro"},
        {"mouse", "magicmouse"}, {"keyboard", "keyboard"}, {"trackpad", "hand.point.up.left"},
        {"beats", "headphones"}, {"headphones", "headphones"}, {"mac", "laptopcomputer"},
    };
    const QString lower = name.toLower();
    // The first matching row wins, so a name with both keyboard and trackpad gets the keyboard.
    for (const auto &row : rows) {
        if (lower.contains(QLatin1String(row.word)))
            return QString::fromLatin1(row.symbol);
    }
    return QStringLiteral("iphone");
}

QList<DeviceBattery> DeviceBattery::demo()
{
    QList<DeviceBattery> list;
    for (const Demo::DeviceReading &r : Demo::devices())
        list.append({r.name, r.level, r.charging, r.readAt});
    return list;
}

std::optional<int> DeviceBattery::levelFrom(double percent)
{
    // The range is tested before rounding: 99.5 becomes 100, but 100.2 is refused. NaN needs its
    // own test, since it fails both comparisons.
    if (!std::isfinite(percent) || percent < 0 || percent > 100)
        return std::nullopt;
    return int(roundHalfAwayFromZero(percent));
}
