/*
 * Builds a fixed picture of a laptop running on battery and serves it on D-Bus through an
 * ObjectTree. The constructor does all the work in order: it fills the tree with the daemon object
 * and its devices, attaches the daemon's methods and claims the bus name last. device() supplies
 * the property set common to the devices, and the laptop battery is then extended with energy
 * figures. Nothing here changes a value afterwards, so clients read the same charge for the whole
 * run.
 */
#include "UPowerDaemon.h"

#include <QDBusObjectPath>
#include <QDateTime>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDaemon = QStringLiteral("org.freedesktop.UPower");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
// Built from kPath, so it must stay below it: these constants are initialised from top to bottom.
const QString kDevices = kPath + QStringLiteral("/devices/");
const QString kDisplay = kDevices + QStringLiteral("DisplayDevice");

// UPower's numbers.
enum Type : uint { linePower = 1, battery = 2, mouse = 5, headphones = 19 };
enum State : uint { unknown = 0, discharging = 2 };

// The C++ type of a value decides its D-Bus type: uint is sent as u, qlonglong as x and quint64 as
// t. A plain int would go out as i instead.
QVariantMap device(uint type, const QString &nativePath, const QString &model, double percentage, bool powerSupply)
{
    return {{QStringLiteral("NativePath"), nativePath},
            {QStringLiteral("Vendor"), QStringLiteral("World")},
            {QStringLiteral("Model"), model},
            {QStringLiteral("Serial"), QString()},
            {QStringLiteral("UpdateTime"), quint64(QDateTime::currentSecsSinceEpoch())},
            {QStringLiteral("Type"), type},
            {QStringLiteral("PowerSupply"), powerSupply},
            {QStringLiteral("Online"), false},
            {QStringLiteral("IsPresent"), type != linePower},
            {QStringLiteral("IsRechargeable"), type != linePower},
            {QStringLiteral("Percentage"), percentage},
            {QStringLiteral("State"), type == linePower ? uint(unknown) : uint(discharging)},
            {QStringLiteral("TimeToEmpty"), qlonglong(0)},
            {QStringLiteral("TimeToFull"), qlonglong(0)},
            {QStringLiteral("WarningLevel"), 1u},
            {QStringLiteral("BatteryLevel"), 1u},
            {QStringLiteral("IconName"), QString()}};
}

} // namespace

UPowerDaemon::UPowerDaemon(QDBusConnection connection, QObject *parent)
    : QObject(parent), m_tree(std::move(connection))
{
    m_tree.add(kPath, kDaemon,
               {{QStringLiteral("DaemonVersion"), QStringLiteral("1.90.2")},
                {QStringLiteral("OnBattery"), true},
                {QStringLiteral("LidIsClosed"), false},
                {QStringLiteral("LidIsPresent"), true}});

    QVariantMap laptop = device(battery, QStringLiteral("BAT0"), QStringLiteral("World Laptop Battery"), 81.0, true);
    // insert() replaces keys that device() already set, here TimeToEmpty and IconName. The figures
    // agree with each other: 40.5 of 50.0 is the 81 %, 50.0 of 56.0 is the capacity of 89.3 %, and
    // 40.5 at a rate of 8.1 lasts 5 hours, or 18000 seconds.
    laptop.insert({{QStringLiteral("Energy"), 40.5},
                   {QStringLiteral("EnergyFull"), 50.0},
                   {QStringLiteral("EnergyFullDesign"), 56.0},
                   {QStringLiteral("EnergyRate"), 8.1},
                   {QStringLiteral("Capacity"), 89.3},
                   {QStringLiteral("TimeToEmpty"), qlonglong(18000)},
                   {QStringLiteral("Technology"), 1u},
                   {QStringLiteral("IconName"), QStringLiteral("battery-full-symbolic")}});
    const QList<std::pair<QString, QVariantMap>> devices = {
        {kDevices + QStringLiteral("line_power_AC"), device(linePower, QStringLiteral("AC"), QString(), 0.0, true)},
        {kDevices + QStringLiteral("battery_BAT0"), laptop},
        {kDevices + QStringLiteral("mouse_dev_AA_BB_CC_DD_EE_02"),
         device(mouse, QStringLiteral("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_02"), QStringLiteral("Trail Mouse"), 64.0, false)},
        {kDevices + QStringLiteral("headphones_dev_AA_BB_CC_DD_EE_01"),
         device(headphones, QStringLiteral("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01"), QStringLiteral("Studio Headphones"), 42.0, false)},
    };
    // Filled only in the loop, so the display device added afterwards is not enumerated; clients
    // get its path from GetDisplayDevice.
    QList<QDBusObjectPath> enumerated;
    for (const auto &[path, properties] : devices) {
        m_tree.add(path, kDevice, properties);
        enumerated.append(QDBusObjectPath(path));
    }
    // The display device sums up the power sources; here the one battery.
    m_tree.add(kDisplay, kDevice, laptop);

    // enumerated is captured by value because the handler outlives this constructor.
    m_tree.addMethod(kDaemon, QStringLiteral("EnumerateDevices"), {{}, {QStringLiteral("ao")}, [enumerated](const QDBusMessage &call) {
        return call.createReply(QVariant::fromValue(enumerated));
    }});
    m_tree.addMethod(kDaemon, QStringLiteral("GetDisplayDevice"), {{}, {QStringLiteral("o")}, [](const QDBusMessage &call) {
        return call.createReply(QVariant::fromValue(QDBusObjectPath(kDisplay)));
    }});
    m_tree.addMethod(kDaemon, QStringLiteral("GetCriticalAction"), {{}, {QStringLiteral("s")}, [](const QDBusMessage &call) {
        return call.createReply(QStringLiteral("PowerOff"));
    }});
    // Claimed last, so a client that sees the name finds the objects and methods already in place.
    m_up = m_tree.own(service);
}
