#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "Platform/BlueZ.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/Devices/DeviceBatteryService.h"
#include "Widgets/Devices/Headphones.h"
#include "harness/PrivateBus.h"
#include "harness/TempConfig.h"

// The Bluetooth daemon and UPower stood in for on a bus of the test's own, with values of
// wrong types and out of range among the right ones.
namespace {

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

// One handler for the whole object tree. It tells calls apart by member name alone, without
// looking at the interface, so a new member with a name already used here would end up in the old
// branch.
class StandIn : public QDBusVirtualObject
{
public:
    ManagedObjects objects;
    QMap<QString, QVariantMap> upower; // path -> properties, in path order
    int connectDelayMs = 0; // below zero: answered only when the test calls answerHeld()
    QStringList calls;
    QList<std::function<void()>> held;

    // Runs the held answers in the order they came in. The list is emptied before the loop, so no
    // answer runs twice, and a call held meanwhile waits for the next round.
    void answerHeld()
    {
        for (const auto &answer : std::exchange(held, {}))
            answer();
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        // Recorded before the call is dispatched, as path and member with a space between, so
        // calls that get no answer are listed too.
        calls << message.path() + QLatin1Char(' ') + member;
        if (member == QLatin1String("GetManagedObjects")) {
            connection.send(message.createReply(QVariant::fromValue(objects)));
        } else if (member == QLatin1String("EnumerateDevices")) {
            QList<QDBusObjectPath> paths;
            for (const QString &path : upower.keys())
                paths << QDBusObjectPath(path);
            connection.send(message.createReply(QVariant::fromValue(paths)));
        } else if (member == QLatin1String("GetAll")) {
            // A path that is not in the map gets an empty property map, not an error.
            connection.send(message.createReply(QVariant::fromValue(upower.value(message.path()))));
        } else if (member == QLatin1String("Connect") || member == QLatin1String("Disconnect")) {
            // Tells QtDBus not to reply by itself when this handler returns; the lambda below
            // sends the reply later.
            message.setDelayedReply(true);
            const bool connecting = member == QLatin1String("Connect");
            const auto answer = [this, message, connection, connecting] {
                // Looked up with find() because operator[] would create an object for an unknown
                // path. The property changes before the reply goes out, so a client that reads the
                // state again on getting the reply sees the new value.
                const auto it = objects.find(QDBusObjectPath(message.path()));
                if (it != objects.end())
                    (*it)[QStringLiteral("org.bluez.Device1")][QStringLiteral("Connected")] = connecting;
                QDBusConnection(connection).send(message.createReply());
            };
            // Queued, so the list grows from the event loop of this object's own thread. A test
            // has to wait until held is filled before it calls answerHeld().
            if (connectDelayMs < 0)
                QMetaObject::invokeMethod(this, [this, answer] { held.append(answer); }, Qt::QueuedConnection);
            else
                QTimer::singleShot(connectDelayMs, this, answer);
        } else {
            // Other members are left to QtDBus as unhandled.
            return false;
        }
        return true;
    }

    // Both accessors create the object and the interface when they are missing, so a test can
    // assign a whole property map to a new path in one go.
    QVariantMap &device(const QString &path) { return objects[QDBusObjectPath(path)][QStringLiteral("org.bluez.Device1")]; }
    QVariantMap &battery(const QString &path) { return objects[QDBusObjectPath(path)][QStringLiteral("org.bluez.Battery1")]; }
};

class SystemBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reply types are registered first, and the object is put in place before the names
        // are claimed, so a caller that finds a daemon's name also finds something answering
        // behind it.
        qDBusRegisterMetaType<InterfaceMap>();
        qDBusRegisterMetaType<ManagedObjects>();
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon is needed";
        service = bus.connect(QStringLiteral("stand-in"));
        client = bus.connect(QStringLiteral("client"));
        ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/"), &standIn, QDBusConnection::SubPath));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.bluez")));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.UPower")));
    }
    // standIn is the last member and is destroyed first, while the service connection still
    // exists. It has to leave the connection's object tree before that.
    void TearDown() override { service.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree); }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    PrivateBus bus;
    // QDBusConnection has no default constructor, so both start as placeholders until SetUp
    // assigns the real connections.
    QDBusConnection service{QString()};
    QDBusConnection client{QString()};
    StandIn standIn;
};

// systemAccessories() returns a function, which is called at once with a context and a callback.
// The references captured by the callback stay valid because this function waits for the answer,
// for up to five seconds.
QList<DeviceBattery> readAccessories(const QDBusConnection &bus)
{
    std::optional<QList<DeviceBattery>> result;
    QObject context;
    DeviceBatteryService::systemAccessories(bus)(&context, [&](QList<DeviceBattery> r) { result = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    return result.value_or(QList<DeviceBattery>());
}

TEST_F(SystemBusTest, AccessoryBatteriesFromBlueZAndUPower)
{
    const QString p = QStringLiteral("/org/bluez/hci0/dev_");
    // A has both an alias and a name, and the alias is what shows. B has no alias and falls back
    // to its name.
    standIn.device(p + "A") = {{"Connected", true}, {"Alias", "AirPods Pro"}, {"Name", "AirPods"}};
    standIn.battery(p + "A") = {{"Percentage", QVariant::fromValue(uchar(82))}};
    standIn.device(p + "B") = {{"Connected", true}, {"Name", "MX Keys"}};
    standIn.battery(p + "B") = {{"Percentage", QVariant::fromValue(uchar(45))}};
    // Has a good level but is not connected, so it is left out.
    standIn.device(p + "C") = {{"Connected", false}, {"Alias", "Old Speaker"}};
    standIn.battery(p + "C") = {{"Percentage", QVariant::fromValue(uchar(10))}};
    standIn.device(p + "D") = {{"Connected", true}, {"Alias", "Broken"}};
    standIn.battery(p + "D") = {{"Percentage", QVariant::fromValue(uchar(180))}}; // out of range
    standIn.device(p + "E") = {{"Connected", "yes"}, {"Alias", "Wrong type"}};
    standIn.battery(p + "E") = {{"Percentage", QVariant::fromValue(uchar(50))}};
    standIn.device(p + "F") = {{"Connected", true}, {"Alias", "Int level"}};
    standIn.battery(p + "F") = {{"Percentage", 50}}; // 'i', not 'y'

    const QString u = QStringLiteral("/org/freedesktop/UPower/devices/");
    // The laptop's own battery: PowerSupply is true, so it does not count as an accessory although
    // its other values are fine.
    standIn.upower[u + "battery_BAT0"] = {{"PowerSupply", true}, {"IsPresent", true}, {"Model", "Laptop"},
                                          {"Percentage", 70.0}, {"State", 1u}};
    // The level is rounded: 44.5 is expected as 45. State 1 is UPower's charging state.
    standIn.upower[u + "mouse_1"] = {{"PowerSupply", false}, {"IsPresent", true}, {"Model", "MX Master"},
                                     {"Percentage", 44.5}, {"State", 1u}};
    standIn.upower[u + "mouse_2"] = {{"PowerSupply", false}, {"IsPresent", true}, {"Model", "NaN Mouse"},
                                     {"Percentage", std::nan("")}, {"State", 2u}};
    // This one has an empty Model and no State, and it gives no reading.
    standIn.upower[u + "phone_3"] = {{"PowerSupply", false}, {"IsPresent", true}, {"Model", ""},
                                     {"Percentage", 30.0}};
    // The level is a string, not a double, and is not converted.
    standIn.upower[u + "pen_4"] = {{"PowerSupply", false}, {"IsPresent", true}, {"Model", "Pen"},
                                   {"Percentage", "30"}};

    const QList<DeviceBattery> readings = readAccessories(client);
    QStringList seen;
    for (const DeviceBattery &d : readings)
        seen << QStringLiteral("%1 %2%3").arg(d.name).arg(d.level).arg(d.isCharging ? " charging" : "");
    // Three of eleven entries remain, BlueZ devices before the UPower one. Comparing the whole
    // list also catches an entry that should have been dropped.
    EXPECT_EQ(seen, (QStringList{"AirPods Pro 82", "MX Keys 45", "MX Master 45 charging"}));
}

// What moves a reading is heard, from the daemons only; signal strength and strangers are not.
TEST_F(SystemBusTest, AccessoryAnnouncementsAreTheDaemonsNews)
{
    AccessoryAnnouncements announcements(client);
    QSignalSpy heard(&announcements, &AccessoryAnnouncements::changed);
    // A connection that owns neither daemon's name. Its message has the same path and interface as
    // a real one, so the sender alone tells them apart.
    QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
    const QString device = QStringLiteral("/org/bluez/hci0/dev_A");
    struct Case
    {
        const char *what;
        QDBusConnection *from;
        QString path;
        QString interface;
        QVariantMap changed;
        bool news;
    };
    const Case cases[] = {
        {"a battery level", &service, device, "org.bluez.Battery1", {{"Percentage", QVariant::fromValue(uchar(40))}}, true},
        {"a connection", &service, device, "org.bluez.Device1", {{"Connected", false}}, true},
        {"signal strength", &service, device, "org.bluez.Device1", {{"RSSI", QVariant::fromValue(short(-60))}}, false},
        {"UPower's charge state", &service, "/org/freedesktop/UPower/devices/mouse_1", "org.freedesktop.UPower.Device",
         {{"State", 1u}}, true},
        {"a stranger's word", &stranger, device, "org.bluez.Battery1", {{"Percentage", QVariant::fromValue(uchar(5))}}, false},
    };
    // One stand-in connection owns both daemons' names, so each of its messages reaches both
    // subscriptions: news is heard twice. Each case ends with a battery level from the daemon,
    // which arrives after the case's own message, so the count then says whether that was heard.
    const auto propertiesChanged = [](const QString &path, const QString &interface, const QVariantMap &changed) {
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        // The three arguments of PropertiesChanged: the interface, the changed values and the list
        // of invalidated names, which is empty here but still part of the signature.
        signal << interface << changed << QStringList();
        return signal;
    };
    const QDBusMessage marker =
        propertiesChanged(device, "org.bluez.Battery1", {{"Percentage", QVariant::fromValue(uchar(41))}});
    constexpr int perMessage = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        ASSERT_TRUE(c.from->send(propertiesChanged(c.path, c.interface, c.changed)));
        ASSERT_TRUE(service.send(marker));
        // A case that is news expects 2 + 2 = 4 signals, and one that is not expects 0 + 2 = 2,
        // the marker's own pair.
        const int expected = (c.news ? perMessage : 0) + perMessage;
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.count() >= expected; }, 3000));
        EXPECT_EQ(heard.count(), expected);
    }
    heard.clear();
    QDBusMessage added = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/UPower"),
                                                    QStringLiteral("org.freedesktop.UPower"), QStringLiteral("DeviceAdded"));
    // A new device is announced by a signal of UPower itself, not by a property change, so it is
    // tested apart from the table. One signal is enough here.
    added << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/UPower/devices/pen_9")));
    ASSERT_TRUE(service.send(added));
    EXPECT_TRUE(heard.wait(3000));
}

TEST_F(SystemBusTest, NoDaemonsGiveNoReadings)
{
    // Just the names are given up; the connection and its object stay. The helper also fails if no
    // answer comes, so this shows that missing daemons end in an empty list and not in silence.
    service.unregisterService(QStringLiteral("org.bluez"));
    service.unregisterService(QStringLiteral("org.freedesktop.UPower"));
    EXPECT_TRUE(readAccessories(client).isEmpty());
}

// Headphones gets a pointer to the caller's preferences, so these must outlive it. The timeout is
// a parameter because one test needs it long and the other short.
Headphones::Options headphoneOptions(const QDBusConnection &bus, Preferences &prefs, int timeoutMs)
{
    Headphones::Options options;
    options.bus = bus;
    options.prefs = &prefs;
    options.demo = false;
    options.callTimeout = std::chrono::milliseconds(timeoutMs);
    return options;
}

TEST_F(SystemBusTest, HeadphonesConnectWhenTheAnswerComesLate)
{
    const QString p = QStringLiteral("/org/bluez/hci0/dev_");
    // The ordinary headphones come first in path order, yet the AirPods are the ones the tile is
    // expected to pick.
    standIn.device(p + "1") = {{"Paired", true}, {"Alias", "Studio Headphones"}, {"Address", "11:11"},
                               {"Class", 0x240404u}, {"Connected", false}};
    standIn.device(p + "2") = {{"Paired", true}, {"Alias", "AirPods Pro"}, {"Address", "22:22"},
                               {"Class", 0x240418u}, {"Connected", false}};
    standIn.connectDelayMs = -1;

    Headphones headphones(headphoneOptions(client, prefs, 5000));
    prefs.setEnabledWidgets({WidgetKind::airpods});
    headphones.tileShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return headphones.name() == QLatin1String("AirPods Pro"); }, 5000));
    EXPECT_EQ(headphones.status(), QStringLiteral("Not connected"));

    headphones.toggle();
    // Checked without running the event loop in between: toggle() itself must set the working
    // state and block a second toggle.
    EXPECT_TRUE(headphones.isWorking());
    EXPECT_EQ(headphones.status(), QStringLiteral("Connecting…"));
    EXPECT_FALSE(headphones.canToggle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIn.held.isEmpty(); }, 5000));
    // Far below the 5000 ms call timeout, so the tile has to be still working afterwards.
    QTest::qWait(150);
    EXPECT_TRUE(headphones.isWorking()) << "still waiting for the late answer";
    standIn.answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return headphones.isConnected() && !headphones.isWorking(); }, 5000));
    EXPECT_EQ(headphones.status(), QStringLiteral("Connected"));
    EXPECT_TRUE(standIn.calls.contains(p + "2 Connect"));
}

TEST_F(SystemBusTest, HeadphonesCallThatTimesOutEndsWorking)
{
    const QString p = QStringLiteral("/org/bluez/hci0/dev_");
    standIn.device(p + "1") = {{"Paired", true}, {"Alias", "AirPods Max"}, {"Address", "11:11"},
                               {"Class", 0x240404u}, {"Connected", true}};
    standIn.connectDelayMs = -1; // never answered: only the call's own timeout ends it
    Headphones headphones(headphoneOptions(client, prefs, 200));
    // Loads the device directly; this test neither enables the widget nor shows the tile.
    headphones.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return headphones.isConnected(); }, 5000));
    EXPECT_EQ(headphones.symbol(), QStringLiteral("airpodsmax"));
    // The device is connected, so the toggle sends Disconnect. With no answer, the 200 ms timeout
    // has to end the working state, well inside the five seconds waited below.
    headphones.toggle();
    EXPECT_EQ(headphones.status(), QStringLiteral("Disconnecting…"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !headphones.isWorking(); }, 5000));
}

} // namespace
