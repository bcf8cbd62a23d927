/*
 * Checks that the demo readings stay the same from call to call, because they carry the stored
 * time of first use, not the current time.
 */
#include <gtest/gtest.h>

#include "Widgets/Devices/DevicesDemo.h"

TEST(DevicesDemo, ReadingsAreFixedAndStampedWithTheFirstUse)
{
    const QList<Demo::DeviceReading> devices = Demo::devices();
    ASSERT_EQ(devices.size(), 4);
    EXPECT_EQ(devices.at(0).name, QStringLiteral("iPhone"));
    EXPECT_EQ(devices.at(0).level, 34);
    EXPECT_TRUE(devices.at(3).charging);
    EXPECT_EQ(devices.at(3).level, 100);
    EXPECT_EQ(Demo::devices(), devices);
    EXPECT_EQ(devices.at(0).readAt, Demo::firstUse());
}
