/*
 * Tests when the water tracker reminds, when it sets the count back and when it listens to the
 * minute tick. Time is a field of the fixture that the tracker reads through a lambda, so a test
 * moves the clock and calls tick() instead of waiting. Count, goal, day and interval live in the
 * shared preferences, so tests write them directly and the tracker picks them up. The last test
 * replaces the fake notifier with the D-Bus one and sends the tick through the ticker.
 */
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "Support/Notifier.h"
#include "Widgets/Water/WaterPrefs.h"
#include "Widgets/Water/WaterTracker.h"
#include "fakes/FakeNotifier.h"
#include "harness/FreshPreferences.h"
#include "harness/NotificationServer.h"
#include "harness/PrivateBus.h"

namespace {

const QTimeZone kNewYork("America/New_York");

// A moment in March 2026 on New York's clock. The days used here lie before the change to summer
// time on the 8th, so New York is five hours behind UTC.
QDateTime newYork(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), kNewYork);
}

TEST(WaterTracker, NextReminderKeepsOutOfTheNight)
{
    struct Case
    {
        QDateTime after;
        qint64 minutes;
        QDateTime expected;
    };
    // Reminders fall from 9:00 up to, but not at, 21:00. 20:30 plus 30 minutes is 21:00 and moves
    // to the next morning, while 29 minutes give 20:59 and stay. 7:30 plus 60 is 8:30, which waits
    // for 9:00 the same day, and 23:50 plus 40 is already the next day, so that day's 9:00 counts.
    // Intervals under five minutes, negative ones included, are raised to five. The huge one lands
    // shortly after noon, so the night rule leaves it alone.
    const Case cases[] = {
        {newYork(2, 10, 0), 60, newYork(2, 11, 0)},
        {newYork(2, 7, 30), 60, newYork(2, 9, 0)},
        {newYork(2, 20, 30), 30, newYork(3, 9, 0)},
        {newYork(2, 20, 30), 29, newYork(2, 20, 59)},
        {newYork(2, 23, 50), 40, newYork(3, 9, 0)},
        {newYork(2, 10, 0), 2, newYork(2, 10, 5)},
        {newYork(2, 10, 0), -30, newYork(2, 10, 5)},
        // A stored interval far too large for minutes × 60 in 32 bits.
        {newYork(2, 10, 0), INT_MAX, newYork(2, 10, 0).addSecs(qint64(INT_MAX) * 60)},
    };
    for (const Case &c : cases) {
        const QDateTime got = WaterTracker::next(c.after, c.minutes, kNewYork);
        EXPECT_EQ(got, c.expected) << c.after.toString(Qt::ISODate).toStdString() << " + " << c.minutes;
    }
}

struct WaterTest : ::testing::Test
{
    // The base values for each test. One test also calls this by hand between its cases to undo
    // what the previous case changed.
    void SetUp() override
    {
        prefs->setEnabledWidgets({WidgetKind::water});
        WaterPrefs::shared().setWaterGoal(8);
        WaterPrefs::shared().setWaterInterval(60);
        WaterPrefs::shared().setWaterReminders(true);
    }
    // The notifier is a parameter so that the last test can pass the real one. The clock lambda
    // reads the field on each call, so moving it later also moves the time for a tracker that
    // already exists.
    std::unique_ptr<WaterTracker> make(Notifier *notifier)
    {
        return std::make_unique<WaterTracker>(WaterTracker::Options{
            prefs.prefs.get(), notifier, [this] { return now; }, kNewYork,
            QLocale(QLocale::English, QLocale::UnitedStates), &ticker});
    }

    FreshPreferences prefs;
    ClockTicker ticker{[this] { return now; }};
    // A tracker made at this time with the 60-minute interval has its first reminder at 12:00.
    QDateTime now = newYork(2, 11, 0);
    FakeNotifier fake;
};

TEST_F(WaterTest, TheDayIsTheLocalDate)
{
    auto tracker = make(&fake);
    // First run: the first roll-over stores today's key.
    tracker->rollOverIfNewDay();
    EXPECT_EQ(WaterPrefs::shared().waterDay(), QStringLiteral("2026-03-02"));
    tracker->drink();
    tracker->drink();
    // 19:00 in New York is already tomorrow in UTC; the count stays.
    now = newYork(2, 19, 0);
    tracker->tick();
    EXPECT_EQ(WaterPrefs::shared().waterCount(), 2);
    now = newYork(2, 23, 59);
    tracker->tick();
    EXPECT_EQ(WaterPrefs::shared().waterCount(), 2);
    // The day turns exactly at midnight: one minute earlier the count was still 2.
    now = newYork(3, 0, 0);
    tracker->tick();
    EXPECT_EQ(WaterPrefs::shared().waterCount(), 0);
    EXPECT_EQ(WaterPrefs::shared().waterDay(), QStringLiteral("2026-03-03"));
}

TEST_F(WaterTest, ADueTickPostsOnceAndMovesTheScheduleOn)
{
    WaterPrefs::shared().setWaterCount(3);
    // The day belongs with the count: under a different key the first tick would see a new day and
    // set the 3 back to 0.
    WaterPrefs::shared().setWaterDay(QStringLiteral("2026-03-02"));
    auto tracker = make(&fake); // created at 11:00
    now = newYork(2, 11, 59);
    tracker->tick();
    EXPECT_TRUE(fake.posts.isEmpty());
    // U+202F is the narrow no-break space that the US English locale puts before PM.
    EXPECT_EQ(tracker->status(), QStringLiteral("Next reminder 12:00\u202FPM"));

    now = newYork(2, 12, 0).addSecs(10);
    tracker->tick();
    ASSERT_EQ(fake.posts.size(), 1);
    const FakeNotifier::Post &post = fake.posts[0];
    EXPECT_EQ(post.id, QStringLiteral("water-%1").arg(now.toSecsSinceEpoch()));
    EXPECT_EQ(post.title, QStringLiteral("Time for some water"));
    // Three glasses are counted, so the reminder speaks of the one to come, the fourth.
    EXPECT_EQ(post.body, QStringLiteral("Glass 4 of 8 today. Click + on the Drink Water widget when you've had it."));
    EXPECT_TRUE(post.url.isEmpty());
    EXPECT_TRUE(post.category.isEmpty());
    // The next reminder is counted from the tick that posted, ten seconds late, not from the time
    // it was due: 13:00:10, not 13:00.
    EXPECT_EQ(tracker->nextReminder(), now.addSecs(3600));
    // The clock has not moved, but the schedule has, so this tick finds nothing due.
    tracker->tick();
    EXPECT_EQ(fake.posts.size(), 1);
}

TEST_F(WaterTest, NoReminderWhileInactiveOrAtTheGoal)
{
    struct Case
    {
        const char *what;
        std::function<void(Preferences &)> set;
        const char *status;
    };
    const Case cases[] = {
        {"kind off the bar", [](Preferences &p) { p.setEnabledWidgets({}); }, "Reminders off"},
        {"reminders off", [](Preferences &) { WaterPrefs::shared().setWaterReminders(false); }, "Reminders off"},
        {"goal reached", [](Preferences &) { WaterPrefs::shared().setWaterCount(8); }, "Goal reached today"},
        {"goal of zero", [](Preferences &) { WaterPrefs::shared().setWaterGoal(0); }, "Goal reached today"},
        {"negative goal", [](Preferences &) { WaterPrefs::shared().setWaterGoal(-3); }, "Goal reached today"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Restores goal, interval, reminders and the bar; count and day are not part of it and are
        // set separately below.
        SetUp();
        WaterPrefs::shared().setWaterCount(0);
        WaterPrefs::shared().setWaterDay(QStringLiteral("2026-03-02"));
        c.set(*prefs);
        fake.posts.clear();
        auto tracker = make(&fake);
        // Well past the 12:00 reminder of a tracker made at 11:00, so only the case's own setting
        // can hold the post back.
        now = newYork(2, 15, 0);
        tracker->tick();
        EXPECT_TRUE(fake.posts.isEmpty());
        EXPECT_EQ(tracker->status(), QLatin1String(c.status));
        // The next case needs its tracker made at 11:00 again.
        now = newYork(2, 11, 0);
    }
}

TEST_F(WaterTest, CountsAndTheGlass)
{
    auto tracker = make(&fake);
    // Removing a glass from an empty count leaves it at zero instead of going negative.
    tracker->removeGlass();
    EXPECT_EQ(WaterPrefs::shared().waterCount(), 0);
    for (int i = 0; i < 3; ++i)
        tracker->drink();
    EXPECT_EQ(tracker->countLine(), QStringLiteral("3 of 8 glasses"));
    EXPECT_DOUBLE_EQ(tracker->level(), 3.0 / 8);
    WaterPrefs::shared().setWaterCount(10);
    EXPECT_EQ(tracker->status(), QStringLiteral("Goal reached today"));
    WaterPrefs::shared().setWaterGoal(0);
    // A goal of zero divides as if it were 1, so 10 glasses give 10.0. The level is not capped at
    // a full glass.
    EXPECT_DOUBLE_EQ(tracker->level(), 10.0);
    tracker->startOver();
    EXPECT_EQ(WaterPrefs::shared().waterCount(), 0);

    // A hand-edited count at the top of the range stays put instead of wrapping.
    WaterPrefs::shared().setWaterCount(INT_MAX);
    tracker->drink();
    EXPECT_EQ(WaterPrefs::shared().waterCount(), INT_MAX);
    EXPECT_EQ(tracker->lastEvent(), now);
}

TEST_F(WaterTest, StartTwiceKeepsOneTickAndAsksOnlyWhileActive)
{
    auto tracker = make(&fake);
    tracker->start();
    tracker->start();
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 1);
    EXPECT_TRUE(tracker->isTicking());
    // The second start() adds no second subscriber, but it does ask for permission again.
    EXPECT_EQ(fake.permissionRequests, 2);

    WaterPrefs::shared().setWaterReminders(false);
    auto quiet = make(&fake);
    quiet->start();
    EXPECT_EQ(fake.permissionRequests, 2);
    // The tick is wanted without reminders too, since it also rolls the day over.
    EXPECT_TRUE(quiet->isTicking());

    // The tick follows the tile: off the bar nothing wakes; back on, the day is looked at first.
    QList<WidgetKind> kinds = prefs->enabledWidgets();
    kinds.removeAll(WidgetKind::water);
    prefs->setEnabledWidgets(kinds);
    EXPECT_FALSE(tracker->isTicking());
    EXPECT_FALSE(quiet->isTicking());
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 0);
    WaterPrefs::shared().setWaterCount(3);
    // An old day makes that look visible: the count of 3 has to drop to 0 although no tick is
    // sent.
    WaterPrefs::shared().setWaterDay(QStringLiteral("2000-01-01"));
    kinds.append(WidgetKind::water);
    prefs->setEnabledWidgets(kinds);
    EXPECT_TRUE(tracker->isTicking());
    EXPECT_EQ(WaterPrefs::shared().waterCount(), 0);
}

// The real path: the minute tick reaches the tracker and the reminder reaches a notification
// server on a bus of the test's own.
TEST_F(WaterTest, ADueReminderReachesTheNotificationServer)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    NotificationServer server(bus.connect(QStringLiteral("server")));
    ASSERT_TRUE(server.isRegistered());
    DBusNotifier notifier(DBusNotifier::Options{bus.connect(QStringLiteral("client")), [] { return true; }, {}});
    notifier.setUp();

    WaterPrefs::shared().setWaterDay(QStringLiteral("2026-03-02"));
    WaterPrefs::shared().setWaterCount(1);
    auto tracker = make(&notifier);
    // The tracker was made at 11:00 and is due at 12:00, so at 12:30 the first tick has something
    // to post.
    now = newYork(2, 12, 30);
    tracker->start();
    // Sent by hand instead of waiting for a real minute; it reaches the tracker through the
    // subscription made in start().
    emit ticker.minuteTick(now);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.calls.isEmpty(); }, 3000));
    EXPECT_EQ(server.calls[0].summary, QStringLiteral("Time for some water"));
    EXPECT_TRUE(server.calls[0].body.startsWith(QStringLiteral("Glass 2 of 8 today.")));
    // The first tick moved the schedule on to 13:30, so a second one at 12:30 must not reach the
    // server again.
    emit ticker.minuteTick(now);
    QTest::qWait(100);
    EXPECT_EQ(server.calls.size(), 1);
}

} // namespace
