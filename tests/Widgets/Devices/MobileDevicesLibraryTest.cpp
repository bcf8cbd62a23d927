#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "Widgets/Devices/MobileDevices.h"

// The library path, through a stand-in library built with the tests: a phone on the cable and
// on the network with two watches (one without a level), and a tablet on the network.
TEST(MobileDevicesLibrary, ReadsPhonesTabletsAndWatchesThroughTheLibrary)
{
    const QString stub = QStringLiteral(TAMSEL_MOBILE_DEVICE_STUB);
    auto api = MobileDevices::loadLibrary({stub, stub});
    ASSERT_NE(api, nullptr);
    ASSERT_TRUE(api->hasCompanionService());

    MobileDevices reader(std::move(api));
    int added = 0;
    reader.onDeviceAdded = [&] { ++added; };
    reader.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return added == 3; }, 5000));

    std::optional<QList<DeviceBattery>> result;
    QObject context;
    reader.readBatteries(&context, [&](QList<DeviceBattery> r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));

    QList<DeviceBattery> readings = *result;
    ASSERT_EQ(readings.size(), 3);
    // The phone comes before its watch; identifiers are read in their own order.
    const auto at = [&](const char *name) {
        return std::find_if(readings.begin(), readings.end(),
                            [&](const DeviceBattery &d) { return d.name == QLatin1String(name); });
    };
    ASSERT_NE(at("Anna's iPhone"), readings.end());
    ASSERT_NE(at("Anna's Apple Watch"), readings.end());
    ASSERT_NE(at("Studio (iPad)"), readings.end());
    EXPECT_LT(at("Anna's iPhone"), at("Anna's Apple Watch"));
    EXPECT_EQ(at("Anna's iPhone")->level, 28);
    EXPECT_FALSE(at("Anna's iPhone")->isCharging);
    EXPECT_EQ(at("Anna's Apple Watch")->level, 61);
    EXPECT_TRUE(at("Anna's Apple Watch")->isCharging);
    EXPECT_EQ(at("Studio (iPad)")->level, 90);
    EXPECT_TRUE(at("Studio (iPad)")->isCharging);
}

TEST(MobileDevicesLibrary, AMissingFunctionMeansNoLibrary)
{
    // libc has none of the phone library's functions.
    EXPECT_EQ(MobileDevices::loadLibrary({QStringLiteral("libc.so.6"), QStringLiteral("libc.so.6")}), nullptr);
}
