#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One battery reading of another device: a phone, tablet, watch or Bluetooth accessory.
// Readings are known by their name: readings of one name from different sources merge.
struct DeviceBattery
{
    QString name;
    int level = 0; // percent
    bool isCharging = false;
    QDateTime updated;

    // Seconds a reading stays fresh.
    static constexpr qint64 freshSeconds = 1800;

    bool isFresh(const QDateTime &now) const;
    // Phones, tablets, watches and earphones; not mice, keyboards, trackpads or computers.
    bool isPortable() const;
    QString symbol() const;

    bool operator==(const DeviceBattery &) const = default;

    // The sample readings, in their order.
    static QList<DeviceBattery> demo();
    // A level as another program reports it: a whole percent 0...100, or nothing.
    static std::optional<int> levelFrom(double percent);
};
