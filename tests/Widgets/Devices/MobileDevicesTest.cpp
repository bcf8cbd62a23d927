/*
 * Checks how MobileDevices turns attached phones and their paired watches into battery readings,
 * without hardware, through a fake API that answers from per-device values and records the calls
 * made on it. Reader ties the two together: start() must come before attach(), which sends its
 * messages through the callback registered on the fake, and read() runs the event loop until the
 * answer is in. Devices are reported asynchronously too, so tests wait for the added count before
 * they clear the recorded calls and read. The call order is compared as well as the readings,
 * because it shows what was opened, asked and closed.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "Widgets/Devices/MobileDevices.h"
#include "fakes/FakeMobileDeviceApi.h"

namespace {

const QString kBattery = QStringLiteral("com.apple.mobile.battery");

// Values are keyed as domain, slash, key. The device's own values have no domain, so their keys
// begin with the slash, as in "/DeviceName". An invalid level leaves the capacity entry out, which
// makes a phone that reports no level.
FakeMobileDeviceApi::Device phone(const QString &udid, QVariant level, const QString &name, bool charging = false)
{
    FakeMobileDeviceApi::Device d;
    d.identifier = udid;
    if (level.isValid())
        d.values.insert(kBattery + QStringLiteral("/BatteryCurrentCapacity"), level);
    d.values.insert(kBattery + QStringLiteral("/BatteryIsCharging"), charging);
    d.values.insert(QStringLiteral("/DeviceName"), name);
    d.values.insert(QStringLiteral("/DeviceClass"), QStringLiteral("iPhone"));
    return d;
}

// Builds one watch reply, with the value under its own key inside RetrieveValueDict.
// BatteryCurrentCapacity with 61 becomes {RetrieveValueDict: {BatteryCurrentCapacity: 61}}.
QVariantMap registryValue(const QString &key, const QVariant &value)
{
    return {{QStringLiteral("RetrieveValueDict"), QVariantMap{{key, value}}}};
}

struct Reader
{
    explicit Reader(FakeMobileDeviceApi::Device first = {}, bool addFirst = false)
    {
        auto owned = std::make_unique<FakeMobileDeviceApi>();
        // The pointer is taken before ownership moves into MobileDevices. The fake lives as long
        // as reader does, so api must not be used once reader is gone.
        api = owned.get();
        if (addFirst)
            api->devices.insert(1, first);
        reader = std::make_unique<MobileDevices>(std::move(owned));
        // Counts reports, not distinct phones: two handles with the same identifier bring it to 2.
        reader->onDeviceAdded = [this] { ++added; };
    }
    void attach(MobileDeviceApi::Handle handle, std::uint32_t message = MobileDeviceApi::attached)
    {
        api->notify(handle, message);
    }
    // The answer comes through the event loop, so the wait has to spin it. A missing answer is
    // recorded as a failure and then read as an empty list, so callers must check the size before
    // indexing.
    QList<DeviceBattery> read()
    {
        std::optional<QList<DeviceBattery>> result;
        QObject context;
        reader->readBatteries(&context, [&](QList<DeviceBattery> r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(QList<DeviceBattery>());
    }
    void start()
    {
        reader->start();
        // attach() calls notify directly, so it has to be set before a test sends its first
        // message.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bool(api->notify); }, 5000));
    }

    FakeMobileDeviceApi *api = nullptr;
    std::unique_ptr<MobileDevices> reader;
    int added = 0;
};

TEST(MobileDevices, DisplayNames)
{
    // The kind is added in brackets unless the own name already says it, in any letter case. "Work
    // phone" does not contain "iPhone" and becomes "Work phone (iPhone)", while "Work IPHONE"
    // stays as it is. For an Apple Watch the word "watch" is enough. A missing name and a null one
    // both give the bare kind.
    const struct
    {
        std::optional<QString> own;
        QString kind, name;
    } cases[] = {
        {std::nullopt, "iPhone", "iPhone"},
        {QString(), "iPad", "iPad"},
        {"Work phone", "iPhone", "Work phone (iPhone)"},
        {"Work IPHONE", "iPhone", "Work IPHONE"},
        {"Anna's Apple Watch", "Apple Watch", "Anna's Apple Watch"},
        {"Anna's WATCH", "Apple Watch", "Anna's WATCH"},
        {"Anna's", "Apple Watch", "Anna's (Apple Watch)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MobileDevices::name(c.own, c.kind), c.name) << c.name.toStdString();
}

TEST(MobileDevices, WithoutTheLibraryNothingIsRead)
{
    EXPECT_EQ(MobileDevices::loadLibrary({QStringLiteral("/nonexistent/libimobiledevice.so"),
                                          QStringLiteral("/nonexistent/libplist.so")}),
              nullptr);
    // A null API is a supported state: start() does nothing harmful and reads still get an answer,
    // an empty list.
    MobileDevices reader(nullptr);
    reader.start();
    std::optional<QList<DeviceBattery>> result;
    QObject context;
    reader.readBatteries(&context, [&](QList<DeviceBattery> r) { result = r; });
    EXPECT_FALSE(result) << "never answered from inside the call";
    // This has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
    EXPECT_TRUE(result->isEmpty());
}

TEST(MobileDevices, ReadsAPhoneAndItsWatchesInTheLibrarysOrder)
{
    Reader r;
    FakeMobileDeviceApi::Device d = phone("PHONE", 28, "Anna's iPhone");
    // The fake's companion replies, in the order the requests are made: the list of watches, then
    // level, charging state and name for W1, then the level for W2. Changing the order of requests
    // in the reader means changing this list too.
    d.replies = {
        QVariantMap{{QStringLiteral("PairedDevicesArray"), QVariantList{QStringLiteral("W1"), QStringLiteral("W2")}}},
        registryValue("BatteryCurrentCapacity", 61), registryValue("BatteryIsCharging", true),
        registryValue("DeviceName", QStringLiteral("Anna's Watch")),
        QVariantMap{}, // W2 has no level: it is skipped and asked nothing more
    };
    r.api->devices.insert(1, d);
    r.start();
    r.attach(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.added == 1; }, 5000));
    // Drops what was recorded while the phone was being attached, so that the list compared below
    // starts with the read itself.
    r.api->clearCalls();

    const QList<DeviceBattery> readings = r.read();
    ASSERT_EQ(readings.size(), 2);
    EXPECT_EQ(readings[0].name, QStringLiteral("Anna's iPhone"));
    EXPECT_EQ(readings[0].level, 28);
    EXPECT_FALSE(readings[0].isCharging);
    EXPECT_EQ(readings[1].name, QStringLiteral("Anna's Watch"));
    EXPECT_EQ(readings[1].level, 61);
    EXPECT_TRUE(readings[1].isCharging);

    // The level is asked for first, on the phone and on each watch, so a device without one costs
    // a single request. Closing runs in the reverse order of opening: companion service, session,
    // connection.
    EXPECT_EQ(r.api->calls(), (QStringList{
                                  "connect 1", "isPaired 1", "validatePairing 1", "startSession 1",
                                  "copyValue 1 com.apple.mobile.battery BatteryCurrentCapacity",
                                  "copyValue 1 - DeviceClass", "copyValue 1 - DeviceName",
                                  "copyValue 1 com.apple.mobile.battery BatteryIsCharging",
                                  "startService 1 com.apple.companion_proxy",
                                  "send 101 200 Command=GetDeviceRegistry",
                                  "send 101 200 Command=GetValueFromRegistry,GetValueGizmoUDIDKey=W1,GetValueKeyKey=BatteryCurrentCapacity",
                                  "send 101 200 Command=GetValueFromRegistry,GetValueGizmoUDIDKey=W1,GetValueKeyKey=BatteryIsCharging",
                                  "send 101 200 Command=GetValueFromRegistry,GetValueGizmoUDIDKey=W1,GetValueKeyKey=DeviceName",
                                  "send 101 200 Command=GetValueFromRegistry,GetValueGizmoUDIDKey=W2,GetValueKeyKey=BatteryCurrentCapacity",
                                  "invalidate 101", "stopSession 1", "disconnect 1",
                              }));
}

TEST(MobileDevices, FailuresCloseWhatWasOpenedAndTheNextHandleIsTried)
{
    // How far each failing step gets, and what is closed after it.
    const struct
    {
        const char *what;
        void (*breakIt)(FakeMobileDeviceApi::Device &);
        // The calls expected directly before handle 2 is tried. A refused connection has nothing
        // to close, a failure before the session is up needs just the disconnect, and a bad level
        // needs the session stopped first.
        QStringList tail;
    } cases[] = {
        {"refused", [](FakeMobileDeviceApi::Device &d) { d.connect = -1; }, {"connect 1"}},
        {"not paired", [](FakeMobileDeviceApi::Device &d) { d.isPaired = 0; }, {"isPaired 1", "disconnect 1"}},
        {"pairing invalid", [](FakeMobileDeviceApi::Device &d) { d.validatePairing = -3; },
         {"validatePairing 1", "disconnect 1"}},
        {"no session", [](FakeMobileDeviceApi::Device &d) { d.startSession = -4; }, {"startSession 1", "disconnect 1"}},
        {"no level",
         [](FakeMobileDeviceApi::Device &d) { d.values.remove(kBattery + QStringLiteral("/BatteryCurrentCapacity")); },
         {"copyValue 1 com.apple.mobile.battery BatteryCurrentCapacity", "stopSession 1", "disconnect 1"}},
        {"level not a number",
         [](FakeMobileDeviceApi::Device &d) { d.values.insert(kBattery + QStringLiteral("/BatteryCurrentCapacity"), "28"); },
         {"copyValue 1 com.apple.mobile.battery BatteryCurrentCapacity", "stopSession 1", "disconnect 1"}},
        {"level out of range",
         [](FakeMobileDeviceApi::Device &d) { d.values.insert(kBattery + QStringLiteral("/BatteryCurrentCapacity"), 250); },
         {"copyValue 1 com.apple.mobile.battery BatteryCurrentCapacity", "stopSession 1", "disconnect 1"}},
    };
    for (const auto &c : cases) {
        Reader r;
        FakeMobileDeviceApi::Device broken = phone("PHONE", 40, "Cable");
        c.breakIt(broken);
        r.api->devices.insert(1, broken);
        // Handle 2 has the same identifier as the broken one, so it is another way to the same
        // phone. Its name and charging state differ, which shows where the reading came from.
        r.api->devices.insert(2, phone("PHONE", 55, "Wi-Fi iPhone", true));
        r.start();
        r.attach(1);
        r.attach(2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.added == 2; }, 5000));
        r.api->clearCalls();
        const QList<DeviceBattery> readings = r.read();
        ASSERT_EQ(readings.size(), 1) << c.what;
        EXPECT_EQ(readings[0].name, QStringLiteral("Wi-Fi iPhone")) << c.what;
        EXPECT_TRUE(readings[0].isCharging) << c.what;
        const QStringList calls = r.api->calls();
        const qsizetype second = calls.indexOf(QStringLiteral("connect 2"));
        // Cuts out as many calls as the tail has, ending just before "connect 2". For "no level"
        // seven calls precede it, so the slice starts at 7 - 3 = 4 and holds the copyValue,
        // stopSession and disconnect calls.
        EXPECT_EQ(calls.mid(second - c.tail.size(), c.tail.size()), c.tail) << c.what;
    }
}

TEST(MobileDevices, FirstHandleThatAnswersIsTheOnlyOneRead)
{
    Reader r;
    // Without the companion service no watches are looked up, which the last check confirms: no
    // startService call may appear.
    r.api->companion = false;
    r.api->devices.insert(1, phone("PHONE", 30, "", false));
    // The same phone under a second handle. The levels 30 and 31 differ so that the reading tells
    // which handle was used.
    r.api->devices.insert(2, phone("PHONE", 31, "", false));
    r.start();
    r.attach(1);
    r.attach(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.added == 2; }, 5000));
    r.api->clearCalls();
    const QList<DeviceBattery> readings = r.read();
    ASSERT_EQ(readings.size(), 1);
    EXPECT_EQ(readings[0].name, QStringLiteral("iPhone")) << "no own name: the kind";
    EXPECT_EQ(readings[0].level, 30);
    EXPECT_FALSE(r.api->calls().contains(QStringLiteral("connect 2")));
    EXPECT_FALSE(r.api->calls().join(',').contains(QStringLiteral("startService")));
}

TEST(MobileDevices, DetachingRemovesOnlyHandlesInTheTable)
{
    Reader r;
    r.api->companion = false;
    r.api->devices.insert(1, phone("PHONE", 30, "Phone"));
    // The fake knows handle 9, but it is never announced as attached. A detach message for it must
    // therefore not lead to a release.
    r.api->devices.insert(9, phone("PHONE", 99, "Stranger"));
    r.start();
    r.attach(1);
    r.attach(9, MobileDeviceApi::detached); // never attached: left alone
    r.attach(7, 5);                         // unknown message
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.added == 1; }, 5000));
    // Gives a wrongly queued second report time to arrive; without the pause the count could be
    // checked too early.
    QTest::qWait(50);
    EXPECT_EQ(r.added, 1) << "detach messages never report a new device";
    EXPECT_EQ(r.read().size(), 1);
    EXPECT_FALSE(r.api->calls().contains(QStringLiteral("release 9")));

    r.attach(1, MobileDeviceApi::detached);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.api->calls().contains(QStringLiteral("release 1")); }, 5000));
    // The fake still has device 1 in its list, so the empty result comes from the reader having
    // forgotten the handle.
    EXPECT_TRUE(r.read().isEmpty());
}

} // namespace
