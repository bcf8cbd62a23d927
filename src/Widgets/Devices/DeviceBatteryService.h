#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Widgets/Devices/DeviceBattery.h"

class MobileDevices;
class DevicesPrefs;
class Preferences;
class QJSEngine;
class QQmlEngine;

// The battery levels of the user's other devices: phones, tablets and watches from the phone
// reader, Bluetooth accessories from the Bluetooth daemon and UPower, merged by name (an
// accessory's reading wins) and sorted as file browsers sort names. Works while the devices
// widget is on the bar or trip battery alerts are on; accessories only for the widget.
class DeviceBatteryService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each {name, level, charging, symbol, updated}.
    Q_PROPERTY(QVariantList devices READ entries NOTIFY devicesChanged)

public:
    using Accessories = std::function<void(QObject *context, std::function<void(QList<DeviceBattery>)> done)>;
    // Starts hearing the accessories' announcements: `changed` runs on each. Deleting the
    // returned object (a child of `context`) stops it.
    using FollowAccessories = std::function<QObject *(QObject *context, std::function<void()> changed)>;
    struct Options
    {
        Preferences *prefs = nullptr;       // none: the shared one
        MobileDevices *mobile = nullptr;    // none: the shared one
        Accessories accessories;            // none: BlueZ and UPower on the system bus
        FollowAccessories followAccessories; // none: theirs when `accessories` is theirs, else nothing
        std::function<QDateTime()> now;     // none: the clock
        std::optional<bool> demo;           // none: the sample-data switch
        std::chrono::milliseconds interval{60000};
        DevicesPrefs *settings = nullptr; // none: the shared ones
    };
    // Reads of either source start at most this often (unless forced).
    static constexpr qint64 throttleSeconds = 120;

    explicit DeviceBatteryService(Options options, QObject *parent = nullptr);
    static DeviceBatteryService &shared();
    static DeviceBatteryService *create(QQmlEngine *, QJSEngine *);

    // Accessories read from BlueZ's connected devices, then UPower's devices.
    static Accessories systemAccessories(QDBusConnection bus);

    QList<DeviceBattery> devices() const { return m_devices; }
    QVariantList entries() const;
    bool isTimerRunning() const { return m_timer.isActive(); }
    // Whether the accessories' announcements are heard (only while the widget is on the bar).
    bool isFollowingAccessories() const { return m_following != nullptr; }

    // Publishes the merged list and starts the reads that are due.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void refreshPairedDevices(bool force);

    // Sorted as file browsers sort names: letter case ignored, numbers by value.
    static void sortByName(QList<DeviceBattery> &list);

signals:
    void devicesChanged();

private:
    // Only shared() builds the default instance: QML must reach it through create().
    DeviceBatteryService();
    bool widgetOn() const;
    bool gateOpen() const;
    void updateTimer();
    void refreshAccessoriesIfNeeded();
    QDateTime now() const;

    Preferences *m_prefs;
    DevicesPrefs *m_settings;
    MobileDevices *m_mobile;
    Accessories m_accessories;
    FollowAccessories m_followAccessories;
    QPointer<QObject> m_following;
    QTimer m_announced;
    std::function<QDateTime()> m_now;
    bool m_demo;
    QTimer m_timer;

    QList<DeviceBattery> m_devices;
    QHash<QString, DeviceBattery> m_paired;
    QList<QString> m_pairedOrder; // first time each name was seen, so the merge is stable
    std::optional<QDateTime> m_pairedCheckedAt;
    QList<DeviceBattery> m_accessoryReadings;
    std::optional<QDateTime> m_accessoriesCheckedAt;
};
