/*
 * Tests the notifications settings page from its helpers up to the loaded QML. Plain functions
 * format lead times and step values within a range, and reminder models call injected functions
 * when a switch needs a permission. The last test loads the page, finds the sections its loaders
 * hold and works each section's first switch, then reads the stored setting back. Settings go
 * through shared preference objects, so these tests set the values they rely on or start from a
 * temporary configuration.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <functional>

#include "Preferences.h"
#include "Settings/NotificationsSettingsModel.h"
#include "Settings/SettingsPage.h"
#include "Support/QmlSupport.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/MeetingRemindersModel.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Water/WaterPrefs.h"
#include "Widgets/Water/WaterRemindersModel.h"
#include "fakes/FakeNotifier.h"
#include "harness/TempConfig.h"

// Below an hour only minutes are shown, and whole hours drop the minutes. Otherwise both parts
// appear: 125 is 2 × 60 + 5, so "2 h 5 min".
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
        // The next value is value + direction × step, held within the limits: 230 + 30 gives 260
        // and is cut to 240. Values are not snapped to a grid, so 125 becomes 155 and not 150.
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

// Turning a reminder kind on asks for notifications and, for meetings, for calendar access;
// turning off or re-setting the same value asks nothing.
TEST(NotificationsPage, SwitchingRemindersOnAsksForWhatTheyNeed)
{
    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    int permission = 0, calendar = 0;
    // The first function asks for notifications, the second for calendar access; the counters
    // stand in for the real requests.
    MeetingRemindersModel meetings(CalendarPrefs::shared(), {[&] { ++permission; }, [&] { ++calendar; }});
    WaterRemindersModel water(WaterPrefs::shared(), [&] { ++permission; });

    meetings.setMeetingReminders(true);
    EXPECT_TRUE(CalendarPrefs::shared().meetingReminders());
    EXPECT_EQ(permission, 1);
    EXPECT_EQ(calendar, 1);
    meetings.setMeetingReminders(true);
    meetings.setMeetingReminders(false);
    EXPECT_FALSE(CalendarPrefs::shared().meetingReminders());
    // Neither setting the same value again nor turning it off has asked for the calendar.
    EXPECT_EQ(calendar, 1);
    meetings.setMeetingReminders(true);
    EXPECT_EQ(calendar, 2);
    EXPECT_EQ(permission, 2);

    // Water reminders start on: only a change to on asks.
    water.setWaterReminders(true);
    // The count is still the one left by the meetings, since this setting was already on.
    EXPECT_EQ(permission, 2);
    water.setWaterReminders(false);
    EXPECT_FALSE(WaterPrefs::shared().waterReminders());
    water.setWaterReminders(true);
    EXPECT_TRUE(WaterPrefs::shared().waterReminders());
    EXPECT_EQ(permission, 3);
    EXPECT_EQ(calendar, 2);
}

// The real ask goes to the notifier only when the program runs with its application identity.
TEST(NotificationsPage, NotificationsAreAskedForOnlyWithTheApplicationIdentity)
{
    const QString domain = QCoreApplication::organizationDomain();
    for (const QString &identity : {QString(), QStringLiteral("tamsel.example")}) {
        // A new notifier for each pass, so its count starts from zero.
        FakeNotifier notifier;
        QCoreApplication::setOrganizationDomain(identity);
        Notifier::askForPermission();
        EXPECT_EQ(notifier.permissionRequests, identity.isEmpty() ? 0 : 1) << identity.toStdString();
    }
    // The domain is global to the application, so the earlier value is put back for later tests.
    QCoreApplication::setOrganizationDomain(domain);
}

namespace {
// The items under `root` whose type starts with `type`, top to bottom.
QList<QQuickItem *> itemsOf(QQuickItem *root, const char *type)
{
    QList<QQuickItem *> found;
    // Walks the tree level by level with a queue. Children of a match are queued too, so nested
    // matches are found as well.
    QList<QQuickItem *> pending = root->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Compares only the start, because the class name of a QML type carries a generated
        // suffix.
        if (QByteArray(item->metaObject()->className()).startsWith(type))
            found.append(item);
        pending.append(item->childItems());
    }
    // The walk's order need not be the order on screen. Scene coordinates make items with
    // different parents comparable.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({}).y() < b->mapToScene({}).y();
    });
    return found;
}
} // namespace

// The page shows the families' sections in the order of the settings table, and each family's
// switch writes its own setting.
TEST(NotificationsPage, FamiliesBringTheirSectionsInTableOrder)
{
    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    // All three settings start on, so each switch can be seen checked and then seen to turn its
    // setting off.
    CalendarPrefs::shared().setMeetingReminders(true);
    WaterPrefs::shared().setWaterReminders(true);
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);

    QQuickView view;
    setUpQmlEngine(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(560, 1400);
    view.setSource(SettingsPages::componentUrl(SettingsPage::notifications));
    ASSERT_TRUE(view.rootObject()) << view.errors().value(0).toString().toStdString();
    view.show();
    // Lets the window lay itself out; until then the vertical positions used for sorting may not
    // be final.
    QTest::qWait(100);

    // Each family's section is the item a loader of the page holds.
    QList<QQuickItem *> sections;
    QStringList titles;
    for (QQuickItem *loader : itemsOf(view.rootObject(), "QQuickLoader")) {
        sections.append(loader->property("item").value<QQuickItem *>());
        titles.append(sections.last()->property("title").toString());
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Meetings"), QStringLiteral("Drink Water"),
                                   QStringLiteral("Device Batteries")}));

    // Same order as the titles above, because section i is checked against reader i.
    const std::function<bool()> settings[] = {[] { return CalendarPrefs::shared().meetingReminders(); },
                                             [] { return WaterPrefs::shared().waterReminders(); },
                                             [] { return DevicesPrefs::shared().batteryAlertsEnabled(); }};
    // The title check does not stop the test, so the bound of 3 keeps a surplus section from
    // reading past the array.
    for (qsizetype i = 0; i < sections.size() && i < 3; ++i) {
        // Sorted from top to bottom, so the first toggle is the section's uppermost one, which is
        // expected to be the family's main switch.
        const QList<QQuickItem *> toggles = itemsOf(sections[i], "FormToggle");
        ASSERT_FALSE(toggles.isEmpty()) << titles[i].toStdString();
        EXPECT_TRUE(toggles[0]->property("checked").toBool()) << titles[i].toStdString();
        // Turning off asks nothing of the desktop.
        QMetaObject::invokeMethod(toggles[0], "toggled", Q_ARG(bool, false));
        EXPECT_FALSE(settings[i]()) << titles[i].toStdString();
    }
}
