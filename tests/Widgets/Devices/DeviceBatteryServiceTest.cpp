/*
 * Checks when DeviceBatteryService reads batteries, how it joins its two sources and what it
 * publishes. Phones come through MobileDevices over a fake API, and accessories through two
 * callbacks that the fixture supplies. The fixture also owns the clock, so tests step over the
 * 120-second throttle without waiting for it. Reads finish through the event loop, so results are
 * awaited with qWaitFor, and a short qWait gives an unwanted read time to show up.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/Devices/DeviceBatteryService.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Devices/MobileDevices.h"
#include "fakes/FakeMobileDeviceApi.h"
#include "harness/TempConfig.h"

namespace {

// Each test sets its preferences, calls make, and then changes the fixture's clock, lists or fake
// phone. The service reaches these through pointers and captured references, so the fixture must
// outlive it.
class DeviceBatteryServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeMobileDeviceApi>();
        // Ownership moves to mobile below; this plain pointer stays usable only as long as mobile
        // holds the fake.
        api = owned.get();
        api->companion = false;
        FakeMobileDeviceApi::Device phone;
        phone.identifier = QStringLiteral("PHONE");
        // Each key is a domain and a name joined by a slash, and the device name has nothing
        // before the slash.
        phone.values = {{QStringLiteral("com.apple.mobile.battery/BatteryCurrentCapacity"), 28},
                        {QStringLiteral("/DeviceName"), QStringLiteral("iPhone 10")}};
        api->devices.insert(1, phone);
        mobile = std::make_unique<MobileDevices>(std::move(owned));
    }

    std::unique_ptr<DeviceBatteryService> make(bool demo = false)
    {
        DeviceBatteryService::Options options;
        options.prefs = &prefs;
        options.mobile = mobile.get();
        // Reads the member at each call, so a test that changes now moves the service's clock as
        // well.
        options.now = [this] { return now; };
        options.demo = demo;
        // The count rises when the read is asked for, but the answer arrives later through the
        // event loop. The list is copied at the request, so later changes to accessories show only
        // in the next read.
        options.accessories = [this](QObject *context, std::function<void(QList<DeviceBattery>)> done) {
            ++accessoryReads;
            QMetaObject::invokeMethod(context, [done, list = accessories] { done(list); }, Qt::QueuedConnection);
        };
        // Keeps the service's callback so that a test can announce a change itself. The returned
        // object belongs to the context.
        options.followAccessories = [this](QObject *context, std::function<void()> changed) -> QObject * {
            announce = std::move(changed);
            return new QObject(context);
        };
        return std::make_unique<DeviceBatteryService>(options);
    }

    // The fake logs each connection attempt, so this counts reads of the phone, failed ones
    // included.
    qsizetype pairedReads() const { return api->calls().count(QStringLiteral("connect 1")); }
    void attachPhone()
    {
        // The notify callback is not there right after construction, and calling an empty
        // std::function would throw.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(api->notify); }, 2000));
        api->notify(1, MobileDeviceApi::attached);
    }
    static QStringList names(const QList<DeviceBattery> &list)
    {
        QStringList out;
        for (const DeviceBattery &d : list)
            out << d.name;
        return out;
    }

    // Members are built in the order declared, so the temporary configuration exists before prefs
    // opens the standard defaults.
    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakeMobileDeviceApi *api = nullptr;
    std::unique_ptr<MobileDevices> mobile;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
    QList<DeviceBattery> accessories;
    int accessoryReads = 0;
    std::function<void()> announce;
};

TEST_F(DeviceBatteryServiceTest, NothingHappensWhileNobodyNeedsIt)
{
    prefs.setEnabledWidgets({WidgetKind::clock});
    auto service = make();
    QSignalSpy published(service.get(), &DeviceBatteryService::devicesChanged);
    service->reload();
    // Even a forced refresh reads nothing while neither the widget nor the alerts need it.
    service->refreshPairedDevices(true);
    QTest::qWait(50);
    EXPECT_EQ(published.size(), 0);
    EXPECT_EQ(accessoryReads, 0);
    EXPECT_EQ(pairedReads(), 0);
    EXPECT_FALSE(service->isTimerRunning());
    // Turning the alerts on starts the timer at once, without a reload.
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    EXPECT_TRUE(service->isTimerRunning());
}

// An accessory's announced change is read at once, past the throttle, and a burst once; the
// announcements are heard only while the widget is on the bar.
TEST_F(DeviceBatteryServiceTest, AnnouncedAccessoryChangesAreReadAtOnce)
{
    prefs.setEnabledWidgets({WidgetKind::devices});
    auto service = make();
    ASSERT_TRUE(service->isFollowingAccessories());
    service->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return accessoryReads == 1; }, 2000));
    accessories = {{"Trail Mouse", 30, false, now}};
    // The clock has not moved since the first read, so only the announcement can cause another.
    // Two calls before the event loop runs give one read, and the total becomes 2.
    announce();
    announce();
    ASSERT_TRUE(QTest::qWaitFor([&] { return names(service->devices()).contains(QStringLiteral("Trail Mouse")); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(accessoryReads, 2);

    prefs.setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(service->isFollowingAccessories());
    prefs.setEnabledWidgets({WidgetKind::devices});
    EXPECT_TRUE(service->isFollowingAccessories());
}

TEST_F(DeviceBatteryServiceTest, AlertsAloneReadPhonesEvery120SecondsButNeverAccessories)
{
    prefs.setEnabledWidgets({});
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    auto service = make();
    attachPhone(); // a device attaching forces a read
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->devices().size() == 1; }, 5000));
    EXPECT_EQ(pairedReads(), 1);

    // At 119 seconds the phone is left alone; one more second reaches 120 and it is read again.
    now = now.addSecs(119);
    service->reload();
    QTest::qWait(50);
    EXPECT_EQ(pairedReads(), 1);
    now = now.addSecs(1);
    service->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pairedReads() == 2; }, 5000));
    EXPECT_EQ(accessoryReads, 0);
}

TEST_F(DeviceBatteryServiceTest, MergesByNameAccessoriesWinAndSortsLikeAFileBrowser)
{
    prefs.setEnabledWidgets({WidgetKind::devices});
    // The names share prefixes, mix cases and hold numbers, and iPhone 10 is also the name of the
    // attached phone, which reports 28.
    accessories = {{"iPhone 10", 99, false, now}, {"iPad", 50, false, now}, {"iPhone 2", 70, false, now},
                   {"AirPods Pro", 80, false, now}, {"airpods max", 60, false, now}};
    auto service = make();
    attachPhone();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pairedReads() == 1; }, 5000));
    service->reload();
    // Case is ignored and digits compare as numbers, so 2 comes before 10, where a plain text sort
    // would put 10 first.
    const QStringList sorted{"airpods max", "AirPods Pro", "iPad", "iPhone 2", "iPhone 10"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return names(service->devices()) == sorted; }, 5000))
        << names(service->devices()).join(", ").toStdString();
    EXPECT_EQ(accessoryReads, 1);
    EXPECT_EQ(service->devices().last().level, 99) << "the accessory's reading of the same name wins";

    // Accessories that went away drop out at the next report; the phone's last reading stays.
    accessories.clear();
    // Moves past the throttle, so that the now empty accessory list is actually read.
    now = now.addSecs(120);
    service->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return names(service->devices()) == QStringList{"iPhone 10"}; }, 5000))
        << names(service->devices()).join(", ").toStdString();
    EXPECT_EQ(accessoryReads, 2);
    // With the accessory gone, the phone's own 28 shows again: the merge had hidden it, not
    // overwritten it.
    EXPECT_EQ(service->devices().first().level, 28);
}

TEST_F(DeviceBatteryServiceTest, AReadThatIsStillRunningHoldsOffUnforcedReads)
{
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    api->devices[1].connect = -1; // answers nothing
    auto service = make();
    QSignalSpy published(service.get(), &DeviceBatteryService::devicesChanged);
    attachPhone();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pairedReads() == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(published.size(), 0) << "a read that gives nothing publishes nothing";
    // Sixty seconds is inside the phone's 120-second limit, and the failed attempt counts too. The
    // reload therefore publishes once without connecting again.
    now = now.addSecs(60);
    service->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.isEmpty(); }, 5000));
    EXPECT_EQ(pairedReads(), 1) << "stamped when the read started";
    EXPECT_EQ(published.size(), 1);
}

TEST_F(DeviceBatteryServiceTest, SampleModeShowsTheSamplesInTheirOrder)
{
    prefs.setEnabledWidgets({});
    auto service = make(true);
    service->reload();
    // The samples are there right after reload, without waiting and with no widget enabled. They
    // are not sorted, or AirPods Pro would come first.
    EXPECT_EQ(names(service->devices()), (QStringList{"iPhone", "Apple Watch", "AirPods Pro", "Magic Mouse"}));
    EXPECT_EQ(service->devices().last().isCharging, true);
    EXPECT_EQ(accessoryReads, 0);
}

} // namespace
