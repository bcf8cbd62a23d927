#include <gtest/gtest.h>

#include "Preferences.h"
#include "Settings/NotificationsSettingsModel.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Water/WaterPrefs.h"
#include "harness/TempConfig.h"

TEST(NotificationsPage, LeadText)
{
    const struct
    {
        int minutes;
        const char *text;
    } cases[] = {{30, "30 min"},     {60, "1 hour"},      {90, "1 h 30 min"}, {120, "2 hours"},
                 {150, "2 h 30 min"}, {240, "4 hours"},   {45, "45 min"},     {125, "2 h 5 min"},
                 {0, "0 min"}};
    for (const auto &c : cases)
        EXPECT_EQ(NotificationsSettingsModel::leadText(c.minutes), QString::fromLatin1(c.text)) << c.minutes;
}

TEST(NotificationsPage, SteppersStayInTheirRanges)
{
    const struct
    {
        int value, direction, minimum, maximum, step, next;
    } cases[] = {
        {15, 1, 15, 240, 15, 30},   {240, 1, 15, 240, 15, 240}, {15, -1, 15, 240, 15, 15},
        {10, -1, 10, 90, 5, 10},    {90, 1, 10, 90, 5, 90},     {85, 1, 10, 90, 5, 90},
        {125, 1, 30, 240, 30, 155}, // a stored off-step value moves by the step
        {230, 1, 30, 240, 30, 240}, {20, 1, 1, 20, 1, 20},      {1, -1, 1, 20, 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotificationsSettingsModel::stepped(c.value, c.direction, c.minimum, c.maximum, c.step), c.next)
            << c.value << " " << c.direction;
}

// Turning a reminder kind on asks for notifications (only with an application identity) and,
// for meetings, always for calendar access; turning off or re-setting the same value asks
// nothing.
TEST(NotificationsPage, SwitchingRemindersOnAsksForWhatTheyNeed)
{
    for (bool hasIdentity : {true, false}) {
        TempConfig config;
        Preferences prefs{UserDefaults::standard()};
        int permission = 0, calendar = 0, tests = 0;
        NotificationsSettingsModel page(CalendarPrefs::shared(), WaterPrefs::shared(), DevicesPrefs::shared(), {[&] { return hasIdentity; }, [&] { ++permission; },
                                                [&] { ++calendar; }, [&] { ++tests; }});
        const int asked = hasIdentity ? 1 : 0;

        page.setMeetingReminders(true);
        EXPECT_TRUE(CalendarPrefs::shared().meetingReminders());
        EXPECT_EQ(permission, asked);
        EXPECT_EQ(calendar, 1);
        page.setMeetingReminders(true);
        page.setMeetingReminders(false);
        EXPECT_FALSE(CalendarPrefs::shared().meetingReminders());
        EXPECT_EQ(calendar, 1);
        page.setMeetingReminders(true);
        EXPECT_EQ(calendar, 2);
        EXPECT_EQ(permission, 2 * asked);

        // Water reminders start on: only a change to on asks.
        page.setWaterReminders(true);
        EXPECT_EQ(permission, 2 * asked);
        page.setWaterReminders(false);
        page.setWaterReminders(true);
        EXPECT_EQ(permission, 3 * asked);
        EXPECT_EQ(calendar, 2);

        page.setBatteryAlertsEnabled(true);
        EXPECT_TRUE(DevicesPrefs::shared().batteryAlertsEnabled());
        page.sendTestAlert();
        EXPECT_EQ(tests, 1);
        EXPECT_EQ(permission, 3 * asked);
    }
}
