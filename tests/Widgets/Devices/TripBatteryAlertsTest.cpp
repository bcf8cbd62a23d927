/*
 * Checks when TripBatteryAlerts warns that devices are low before a trip, and what it says. The
 * fixture supplies everything the alerts depend on, such as clock, devices, events, travel time
 * and notifications, as members that a test changes between calls. A check can start late and its
 * travel time arrives through the event loop, so a test calls check(), then settle(), and then
 * looks at the alert and the posted list. Preferences are reached through a shared object, so the
 * fixture sets the threshold and lead anew for each test.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Devices/TripBatteryAlerts.h"
#include "harness/TempConfig.h"

namespace {

// A travel time decided by the test, answered later like a real one.
class FixedTravelTime : public TravelTimeEstimator
{
public:
    std::optional<double> seconds;
    int asked = 0;
    int pending = 0;
    void travelTime(const TripEvent &, QObject *context, std::function<void(std::optional<double>)> done) override
    {
        ++asked;
        ++pending;
        QMetaObject::invokeMethod(
            &answers,
            [this, context = QPointer<QObject>(context), done, s = seconds] {
                --pending;
                if (context)
                    done(s);
            },
            Qt::QueuedConnection);
    }

private:
    // Receives the queued answers. They use this estimator's members, and Qt drops calls still
    // queued for a receiver that is destroyed, so none runs after the estimator is gone.
    QObject answers;
};

struct Posted
{
    QString id, title, body;
};

class TripAlertsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The texts contain times such as 18:00, so the locale must not depend on the machine. The
        // default is process-wide, and one test changes it, so it is set again before each test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Below 50 percent counts as low, and the lead is 120 minutes. The alerts themselves are
        // not switched on here; tests that need them do it.
        DevicesPrefs::shared().setBatteryAlertThreshold(50);
        DevicesPrefs::shared().setBatteryAlertLead(120);
    }

    // The callbacks capture the fixture, so alerts made here must not outlive the test. They read
    // its members at call time, which is why a test can change now, devices or events after making
    // the alerts.
    std::unique_ptr<TripBatteryAlerts> make(bool preview = false)
    {
        TripBatteryAlerts::Options s;
        s.prefs = &DevicesPrefs::shared();
        s.now = [this] { return now; };
        s.reloadDevices = [this] { ++reloads; };
        s.devices = [this] { return devices; };
        s.events = [this] { return events; };
        s.requestCalendarAccess = [this] { asked << QStringLiteral("calendar"); };
        // A balance, not a count of calls: 1 while the calendar is held, and back to 0 when each
        // hold has been released.
        s.holdEvents = [this](bool hold) { calendarHolds += hold ? 1 : -1; };
        s.requestNotificationPermission = [this] { asked << QStringLiteral("notifications"); };
        s.post = [this](const QString &id, const QString &title, const QString &body) { posted.append({id, title, body}); };
        s.travel = &travel;
        s.ticker = &ticker;
        s.preview = preview;
        return std::make_unique<TripBatteryAlerts>(s);
    }

    // The start counts from the clock at the time of the call, so moving now afterwards does not
    // move an event already made. At 15:30 the default of 150 minutes gives 18:00.
    TripEvent dinner(int minutesFromNow = 150) const
    {
        return {QStringLiteral("EV1"), QStringLiteral("Dinner"), now.addSecs(minutesFromNow * 60), false,
                QStringLiteral("12 Park Road")};
    }
    // A check may start from a zero-delay timer and ask for a travel time: both have run and
    // every answer is in once nothing is pending.
    void settle()
    {
        // Without this pause a check that has not begun would leave pending at 0, and the wait
        // below would end at once.
        QTest::qWait(20);
        ASSERT_TRUE(QTest::qWaitFor([this] { return travel.pending == 0; }, 5000));
    }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    QDateTime now{QDate(2026, 3, 2), QTime(15, 30)};
    ClockTicker ticker{[this] { return now; }};
    // Against the threshold of 50, the iPhone and the AirPods are low. The Magic Mouse is lower
    // still but is not something taken along, and the iPad has enough charge.
    QList<DeviceBattery> devices{{"iPhone", 28, false, now}, {"AirPods Pro", 15, false, now},
                                 {"Magic Mouse", 5, false, now}, {"iPad", 80, false, now}};
    QList<TripEvent> events;
    FixedTravelTime travel;
    int reloads = 0;
    int calendarHolds = 0;
    QStringList asked;
    QList<Posted> posted;
};

TEST_F(TripAlertsTest, EventKeys)
{
    const QDateTime whole = QDateTime::fromSecsSinceEpoch(1772465400, Qt::UTC);
    // A key is the identifier, or else the title, or else "event", followed by the start in
    // seconds since 1970. Whole seconds keep their ".0", and 250 ms become ".25".
    EXPECT_EQ(TripBatteryAlerts::key({"ID", "T", whole, false, {}}), QStringLiteral("ID-1772465400.0"));
    EXPECT_EQ(TripBatteryAlerts::key({"", "Lunch", whole.addMSecs(250), false, {}}), QStringLiteral("Lunch-1772465400.25"));
    EXPECT_EQ(TripBatteryAlerts::key({"", std::nullopt, whole, false, {}}), QStringLiteral("event-1772465400.0"));
    // Far from 1970 or before it: still plain digits, never an exponent.
    EXPECT_EQ(TripBatteryAlerts::key({"X", {}, QDateTime::fromSecsSinceEpoch(100000000000, Qt::UTC), false, {}}),
              QStringLiteral("X-100000000000.0"));
    // -1500 ms is -1.5 s. The first dash separates, the second is the minus sign.
    EXPECT_EQ(TripBatteryAlerts::key({"X", {}, QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC), false, {}}),
              QStringLiteral("X--1.5"));
}

TEST_F(TripAlertsTest, Texts)
{
    const QList<DeviceBattery> two{{"iPhone", 28, false, {}}, {"AirPods Pro", 15, false, {}}};
    EXPECT_EQ(TripBatteryAlerts::joined(two), QStringLiteral("iPhone and AirPods Pro"));
    EXPECT_EQ(TripBatteryAlerts::joined({{"A", 1, false, {}}, {"B", 1, false, {}}, {"C", 1, false, {}}}),
              QStringLiteral("A, B and C"));
    EXPECT_EQ(TripBatteryAlerts::chargeText(two), QStringLiteral("Charge your iPhone and AirPods Pro"));
    // With no devices the text falls back to a general word, so the sentence stays whole.
    EXPECT_EQ(TripBatteryAlerts::chargeText({}), QStringLiteral("Charge your devices"));
    const QDateTime start(QDate(2026, 3, 2), QTime(18, 0));
    EXPECT_EQ(TripBatteryAlerts::notificationBody("Dinner", start.addSecs(-1200), start, 1200, two),
              QStringLiteral("Leave around 17:40 for “Dinner” at 18:00 (about 20 min away). Battery: iPhone 28%, AirPods Pro 15%."));
    // An untitled event gets its own sentence, not a fallback title set in quotes.
    EXPECT_EQ(TripBatteryAlerts::notificationBody("", start, start, 1410, two),
              QStringLiteral("Leave around 18:00 for your event at 18:00 (about 24 min away). Battery: iPhone 28%, AirPods Pro 15%."));
    EXPECT_EQ(TripBatteryAlerts::notificationBody("", start, start, std::nullopt, two),
              QStringLiteral("Leave around 18:00 for your event at 18:00. Battery: iPhone 28%, AirPods Pro 15%."));
    EXPECT_TRUE(TripBatteryAlerts::notificationBody("D", start, start, 1410, two).contains("(about 24 min away)"));
    // Minutes are rounded with halves going up: 1350 s is 22.5 min and gives 23, where rounding to
    // the even number would give 22. 1410 s is 23.5 min and gives 24.
    EXPECT_TRUE(TripBatteryAlerts::notificationBody("D", start, start, 1350, two).contains("(about 23 min away)"));
    EXPECT_FALSE(TripBatteryAlerts::notificationBody("D", start, start, std::nullopt, two).contains("away"));

    const struct
    {
        int seconds;
        const char *text;
    } rel[] = {{5400, "1 h 30 min"}, {7200, "2 h"}, {3594, "59 min"}, {30, "now"}, {-30, "now"}, {8999, "2 h 29 min"}};
    for (const auto &r : rel)
        EXPECT_EQ(TripBatteryAlerts::relative(start.addSecs(r.seconds), start), QLatin1String(r.text)) << r.seconds;
}

TEST_F(TripAlertsTest, AlertsOnceWhenTheLeadTimeIsReached)
{
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    events = {dinner(150)}; // 18:00; no travel time: leave 17:30, alert from 15:30
    // The event keeps its 18:00 start because it was made before the clock goes back to 15:29.
    now = now.addSecs(-60);
    auto alerts = make();
    alerts->start();
    settle();
    EXPECT_FALSE(alerts->alert()) << "15:29 is before the alert time";
    EXPECT_TRUE(posted.isEmpty());

    now = now.addSecs(60);
    alerts->check();
    settle();
    ASSERT_TRUE(alerts->alert());
    EXPECT_EQ(alerts->alert()->title, QStringLiteral("Dinner"));
    // With no travel time known, half an hour is assumed: 1800 s before 18:00 is 17:30.
    EXPECT_EQ(alerts->alert()->departure, events[0].start.addSecs(-1800));
    // Portable, not charging and below the threshold, in list order.
    ASSERT_EQ(alerts->alert()->devices.size(), 2);
    EXPECT_EQ(alerts->alert()->devices[0].name, QStringLiteral("iPhone"));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].id, TripBatteryAlerts::key(events[0]));
    EXPECT_EQ(posted[0].title, QStringLiteral("Charge your iPhone and AirPods Pro"));

    alerts->check();
    settle();
    EXPECT_EQ(posted.size(), 1) << "one notification per event occurrence";
    // Three checks have run by now, counting the one at start. The single answer was "unknown", so
    // that result is cached as well.
    EXPECT_EQ(travel.asked, 1) << "the travel time is cached";
}

TEST_F(TripAlertsTest, NearbyEventsAndCandidates)
{
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    auto alerts = make();
    alerts->start();

    // One second under the limit of 900 s. The second half of the test uses exactly 900 s, which
    // is enough for an alert.
    travel.seconds = 899;
    events = {dinner(60)};
    alerts->check();
    settle();
    EXPECT_FALSE(alerts->alert()) << "closer than a quarter of an hour";

    travel.seconds = 900;
    // The clock is now 16:00, so the dinner made next starts at 17:00 and is a different
    // occurrence from the first.
    now = now.addSecs(1800); // past the cache's half hour
    events = {dinner(60)};
    alerts->check();
    settle();
    ASSERT_TRUE(alerts->alert());
    EXPECT_EQ(alerts->alert()->departure, events[0].start.addSecs(-900));

    // Not candidates: all-day, starting now, no address, beyond lead + 3 h.
    posted.clear();
    TripEvent allDay = dinner(100);
    allDay.identifier = "A";
    allDay.allDay = true;
    TripEvent startsNow = dinner(0);
    startsNow.identifier = "B";
    TripEvent noPlace = dinner(100);
    noPlace.identifier = "C";
    noPlace.location = QString();
    // The lead of 120 min plus 3 h is 300 min, so 301 is just outside.
    TripEvent far = dinner(301);
    far.identifier = "D";
    events = {allDay, startsNow, noPlace, far};
    alerts->check();
    settle();
    EXPECT_TRUE(posted.isEmpty());
    // Still 2, so no travel time was requested for the four events that are ruled out.
    EXPECT_EQ(travel.asked, 2);
}

TEST_F(TripAlertsTest, LowDeviceRules)
{
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    // Starts at 17:10. Leaving at 16:40 with two hours' lead makes the alert due since 14:40, so
    // the device rules alone decide the result.
    events = {dinner(100)};
    // The pairs sit on both sides of each limit. 50 is not below the threshold but 49 is, and a
    // reading 43200 s old, twelve hours, still counts where 43201 s is too old. The MacBook and
    // the trackpad are low but not portable.
    devices = {{"At threshold", 50, false, now},  {"Charging", 10, false, now}, {"Old", 10, false, now.addSecs(-43201)},
               {"Twelve hours", 49, false, now.addSecs(-43200)}, {"MacBook Pro", 5, false, now},
               {"Magic Trackpad", 5, false, now}};
    devices[1].isCharging = true;
    auto alerts = make();
    alerts->start();
    settle();
    ASSERT_TRUE(alerts->alert());
    ASSERT_EQ(alerts->alert()->devices.size(), 1);
    EXPECT_EQ(alerts->alert()->devices[0].name, QStringLiteral("Twelve hours"));
}

TEST_F(TripAlertsTest, ShownAlertFollowsTheDevicesAndDismissalHoldsForGood)
{
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    events = {dinner(100)};
    auto alerts = make();
    alerts->start();
    settle();
    ASSERT_EQ(alerts->alert()->devices.size(), 2);

    devices[0].isCharging = true; // the iPhone is charging now
    // No settle() here: the shown alert has to follow the devices within the call itself.
    alerts->check();
    ASSERT_EQ(alerts->alert()->devices.size(), 1);
    EXPECT_EQ(alerts->alert()->devices[0].name, QStringLiteral("AirPods Pro"));
    devices[1].isCharging = true;
    alerts->check();
    EXPECT_FALSE(alerts->alert());

    // Dismissed: never shown or posted again; a test alert still shows.
    devices[0].isCharging = devices[1].isCharging = false;
    events = {dinner(110)};
    // A fresh identifier makes this a new occurrence, since the first one has already been
    // notified.
    events[0].identifier = "EV2";
    alerts->check();
    settle();
    ASSERT_TRUE(alerts->alert());
    // Remembered before the dismissal, so a repeated notification for the same event would show up
    // as a higher count.
    const qsizetype notifications = posted.size();
    alerts->dismissAlert();
    EXPECT_FALSE(alerts->alert());
    alerts->check();
    settle();
    EXPECT_FALSE(alerts->alert());
    EXPECT_EQ(posted.size(), notifications);
    alerts->sendTest();
    EXPECT_EQ(alerts->alert()->key, QStringLiteral("test"));
}

TEST_F(TripAlertsTest, TestAndPreviewAlerts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto alerts = make(true);
    alerts->start();
    // The preview alert has to be there as soon as start() returns, with the alerts not yet
    // switched on by this test.
    ASSERT_TRUE(alerts->alert());
    EXPECT_EQ(alerts->alert()->title, QStringLiteral("Dinner with friends"));
    EXPECT_EQ(alerts->alert()->start, now.addSecs(9360));
    EXPECT_TRUE(posted.isEmpty()) << "the preview posts nothing";

    // Checks leave test alerts alone, even with nothing low and alerts on.
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    devices.clear();
    alerts->check();
    EXPECT_TRUE(alerts->alert());

    alerts->sendTest();
    ASSERT_TRUE(alerts->alert());
    EXPECT_EQ(alerts->alert()->title, QStringLiteral("Dinner"));
    // The device list was emptied above, so the test alert brings its own sample device, an iPhone
    // at 42 percent.
    EXPECT_EQ(alerts->alert()->devices.size(), 1);
    EXPECT_EQ(alerts->alert()->devices[0].level, 42);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_TRUE(posted[0].id.startsWith(QStringLiteral("torvi-test-")));
    EXPECT_EQ(posted[0].body, QStringLiteral("Test alert from Tamsel. Battery: iPhone 42%."));
}

TEST_F(TripAlertsTest, SwitchingOnAsksAndChecksSwitchingOffKeepsTheAlert)
{
    auto alerts = make();
    alerts->start();
    EXPECT_TRUE(asked.isEmpty()) << "nothing is asked at launch";
    EXPECT_FALSE(alerts->isChecking()) << "nothing wakes while the alerts are off";
    EXPECT_EQ(calendarHolds, 0) << "the calendar is not kept loading for alerts that are off";
    events = {dinner(100)};
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    settle();
    // Permission for notifications is asked before calendar access, and each is asked once.
    EXPECT_EQ(asked, (QStringList{"notifications", "calendar"}));
    EXPECT_EQ(calendarHolds, 1);
    EXPECT_TRUE(alerts->isChecking());
    ASSERT_TRUE(alerts->alert());
    // Checked again on every fifth minute of the shared tick.
    const int checked = reloads;
    for (int minute = 1; minute <= 10; ++minute) {
        // The ticks are emitted directly, without real waiting or moving the clock. Whole-number
        // division gives the expected reloads: none for minutes 1 to 4, one from minute 5, two at
        // minute 10.
        emit ticker.minuteTick(now);
        EXPECT_EQ(reloads, checked + minute / 5) << minute;
    }
    // The shown alert counts the same tick for its tile's "in N minutes", no timer of its own.
    EXPECT_EQ(alerts->minute(), 10);
    DevicesPrefs::shared().setBatteryAlertsEnabled(false);
    EXPECT_FALSE(alerts->isChecking());
    EXPECT_EQ(calendarHolds, 0);
    // The checks have stopped, but the alert still on show keeps the one minute subscription for
    // its countdown. Dismissing it below brings the number to 0.
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 1);
    // With the alerts off, a check must leave the shown alert alone instead of clearing it.
    alerts->check();
    EXPECT_TRUE(alerts->alert());
    EXPECT_TRUE(alerts->isCounting());
    alerts->dismissAlert();
    EXPECT_FALSE(alerts->isCounting());
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 0);
    // Alerts already on at launch hold the calendar from the start.
    alerts.reset();
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    // This temporary is destroyed at the end of the statement, so the count of 1 is read after it
    // has gone.
    make()->start();
    EXPECT_EQ(calendarHolds, 1);
    // The shared preferences object is not a member of the fixture, so the test switches the
    // alerts off itself before it ends.
    DevicesPrefs::shared().setBatteryAlertsEnabled(false);
}

} // namespace
