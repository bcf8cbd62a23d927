/*
 * Builds a small BlueZ object tree in one constructor: daemon interfaces, an adapter, and under it
 * a device object for each table entry. Reads are answered from the properties stored in the tree.
 * Connect and Disconnect go through handlers that log the call and then flip the stored property.
 * The bus name is taken after all of that.
 */
#include "BluetoothDaemon.h"

#include <QDBusObjectPath>

namespace {

const QString kAdapterPath = QStringLiteral("/org/bluez/hci0");
const QString kAdapter = QStringLiteral("org.bluez.Adapter1");
const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kBattery = QStringLiteral("org.bluez.Battery1");

struct Accessory
{
    const char *address, *name, *icon;
    // Bits 8 to 12 hold the major class: 0x240404 >> 8 is 0x2404, whose low five bits give 4;
    // 0x002580 >> 8 is 0x25, which gives 5.
    uint deviceClass;
    uchar percentage;
};

// Classes: audio headphones (major 4), and a pointing peripheral (major 5).
constexpr Accessory kAccessories[] = {
    {"AA:BB:CC:DD:EE:01", "Studio Headphones", "audio-headphones", 0x240404, 42},
    {"AA:BB:CC:DD:EE:02", "Trail Mouse", "input-mouse", 0x002580, 64},
};

} // namespace

BluetoothDaemon::BluetoothDaemon(QDBusConnection connection, JsonLines &calls, QObject *parent)
    : QObject(parent), m_tree(std::move(connection))
{
    m_tree.serveObjectManager();
    m_tree.add(QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.AgentManager1"));
    m_tree.add(QStringLiteral("/org/bluez"), QStringLiteral("org.bluez.ProfileManager1"));
    // The u suffix on Class keeps the variant unsigned, so it travels as D-Bus type u like the
    // devices' own Class.
    m_tree.add(kAdapterPath, kAdapter,
               {{QStringLiteral("Address"), QStringLiteral("00:1A:7D:57:0A:00")},
                {QStringLiteral("AddressType"), QStringLiteral("public")},
                {QStringLiteral("Name"), QStringLiteral("world")},
                {QStringLiteral("Alias"), QStringLiteral("world")},
                {QStringLiteral("Class"), 0x6c010cu},
                {QStringLiteral("Powered"), true},
                {QStringLiteral("Discoverable"), false},
                {QStringLiteral("Pairable"), true},
                {QStringLiteral("Discovering"), false},
                {QStringLiteral("UUIDs"), QStringList()}});
    for (const Accessory &accessory : kAccessories) {
        const QString address = QString::fromLatin1(accessory.address);
        // Object paths may not contain colons, so AA:BB:CC:DD:EE:01 becomes
        // /org/bluez/hci0/dev_AA_BB_CC_DD_EE_01. The replacement works on a copy because the
        // Address property needs the colons.
        const QString path = kAdapterPath + QStringLiteral("/dev_") + QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
        m_tree.add(path, kDevice,
                   {{QStringLiteral("Address"), address},
                    {QStringLiteral("AddressType"), QStringLiteral("public")},
                    {QStringLiteral("Name"), QString::fromUtf8(accessory.name)},
                    {QStringLiteral("Alias"), QString::fromUtf8(accessory.name)},
                    {QStringLiteral("Class"), accessory.deviceClass},
                    {QStringLiteral("Icon"), QString::fromLatin1(accessory.icon)},
                    {QStringLiteral("Paired"), true},
                    {QStringLiteral("Bonded"), true},
                    {QStringLiteral("Trusted"), true},
                    {QStringLiteral("Blocked"), false},
                    {QStringLiteral("LegacyPairing"), false},
                    {QStringLiteral("Connected"), true},
                    {QStringLiteral("ServicesResolved"), true},
                    {QStringLiteral("Adapter"), QVariant::fromValue(QDBusObjectPath(kAdapterPath))},
                    {QStringLiteral("UUIDs"), QStringList()}});
        // fromValue keeps the uchar, which D-Bus sends as a byte; a plain conversion would promote
        // it to int.
        m_tree.add(path, kBattery, {{QStringLiteral("Percentage"), QVariant::fromValue(accessory.percentage)}});
    }
    for (const bool connecting : {true, false}) {
        const QString member = connecting ? QStringLiteral("Connect") : QStringLiteral("Disconnect");
        // Handlers belong to the interface, not to one device, so the call's path tells which
        // device is meant. The loop's values are captured by copy, but calls by reference: the log
        // must outlive this object.
        m_tree.addMethod(kDevice, member, {{}, {}, [this, &calls, member, connecting](const QDBusMessage &call) {
            calls.appendCall(service, member, {call.path()});
            m_tree.setProperty(call.path(), kDevice, QStringLiteral("Connected"), connecting);
            return call.createReply();
        }});
    }
    // Claimed last, so a client that waits for the name finds the objects already there.
    m_up = m_tree.own(service);
}
