/*
 * Checks the hand angles, the ticker that drives the clocks, and the clock model that turns a time
 * into text. A model subscribes to the ticker's second or minute channel according to its style
 * and leaves when it is destroyed. Models hold pointers to the ticker and the formats, so each
 * test declares those first. Most tests control time through an injected time source or by calling
 * update() directly; one waits for real ticks, and the last loads the date tile through QML.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

#include "Support/ClockFormats.h"
#include "Support/QmlSupport.h"
#include "Widgets/Clocks/ClockModel.h"
#include "Support/ClockTicker.h"
#include "fakes/FakeDesktopApps.h"

namespace {

TEST(HandAngles, EdgeTimes)
{
    // The hour hand moves 30 degrees an hour and creeps with minutes and seconds: 10:15:30 gives
    // 300 + 7.75. The minute hand creeps with the seconds, 15.5 × 6 = 93. Hours wrap at twelve, so
    // 3:30 and 15:30 agree.
    struct Case
    {
        QTime time;
        double hour, minute, second;
    };
    const Case cases[] = {
        {QTime(12, 0, 0), 0, 0, 0},
        {QTime(0, 0, 0), 0, 0, 0},
        {QTime(3, 30, 0), 105, 180, 0},
        {QTime(15, 30, 0), 105, 180, 0},
        {QTime(10, 15, 30), 307.75, 93, 180},
        // The second hand steps; it never shows a fraction of a second.
        {QTime(10, 15, 30, 900), 307.75, 93, 180},
        {QTime(23, 59, 59), 359.99166666667, 359.9, 354},
    };
    for (const Case &c : cases) {
        const HandAngles a = HandAngles::at(c.time);
        EXPECT_NEAR(a.hour, c.hour, 1e-6) << c.time.toString().toStdString();
        EXPECT_NEAR(a.minute, c.minute, 1e-6) << c.time.toString().toStdString();
        EXPECT_DOUBLE_EQ(a.second, c.second) << c.time.toString().toStdString();
    }
}

TEST(ClockTicker, TicksLandJustAfterTheBoundary)
{
    // The next second is 100 ms away and the next minute 29,100 ms. The result must be slightly
    // more than that: a timer firing before the boundary would still show the old time.
    const QDateTime at(QDate(2026, 12, 15), QTime(10, 15, 30, 900), QTimeZone::utc());
    EXPECT_GT(ClockTicker::msecsToNextBoundary(ClockTicker::Period::Second, at), 100);
    EXPECT_LT(ClockTicker::msecsToNextBoundary(ClockTicker::Period::Second, at), 150);
    EXPECT_GT(ClockTicker::msecsToNextBoundary(ClockTicker::Period::Minute, at), 29100);
    EXPECT_LT(ClockTicker::msecsToNextBoundary(ClockTicker::Period::Minute, at), 29150);
}

// Every clock on the bar shares one ticker, which runs only while a clock exists.
TEST(ClockTicker, OneSharedTickRunsOnlyWhileClocksExist)
{
    ClockTicker ticker;
    const ClockFormats formats(QLocale(QLocale::English, QLocale::UnitedStates), "UTC");
    {
        // The inner scope destroys the three models while the ticker lives on, so the counts after
        // it show that they unsubscribed.
        ClockModel clock(&ticker, &formats);
        ClockModel analog(&ticker, &formats);
        analog.setStyle(ClockModel::Analog);
        ClockModel date(&ticker, &formats);
        date.setStyle(ClockModel::Date);
        // Only the analog face shows seconds.
        EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Second), 1);
        // The plain clock and the date. The analog model is counted on the second channel only,
        // not on both.
        EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 2);
        EXPECT_TRUE(ticker.isRunning(ClockTicker::Period::Second));
        EXPECT_TRUE(ticker.isRunning(ClockTicker::Period::Minute));
    }
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Second), 0);
    EXPECT_FALSE(ticker.isRunning(ClockTicker::Period::Second));
    EXPECT_FALSE(ticker.isRunning(ClockTicker::Period::Minute));
}

TEST(ClockTicker, TicksReachTheTiles)
{
    ClockTicker ticker;
    ClockModel clock(&ticker, nullptr);
    // Gives the second channel a subscriber. A signal spy alone does not count as one.
    clock.setStyle(ClockModel::Analog);
    QSignalSpy spy(&ticker, &ClockTicker::secondTick);
    EXPECT_TRUE(spy.wait(1500));
    EXPECT_TRUE(spy.wait(1500));
    // Ticks come early in their second, in consecutive seconds.
    const QDateTime a = spy.at(0).at(0).toDateTime();
    const QDateTime b = spy.at(1).at(0).toDateTime();
    EXPECT_EQ(a.toSecsSinceEpoch() + 1, b.toSecsSinceEpoch());
    EXPECT_LT(a.time().msec(), 500);
    EXPECT_LT(b.time().msec(), 500);
}

// A clock that ticks once a minute still shows the right time at once after the wall clock is
// set or the machine wakes, not when its timer, armed on the old time, runs out.
TEST(ClockTicker, AJumpOfTheWallClockTicksAtOnce)
{
    // The ticker's time source captures this by reference, so assigning to it moves the ticker's
    // clock.
    QDateTime now(QDate(2026, 12, 15), QTime(21, 5, 10), QTimeZone::utc());
    ClockTicker ticker([&] { return now; });
    const ClockFormats formats(QLocale(QLocale::English, QLocale::UnitedStates), "UTC");
    ClockModel clock(&ticker, &formats);
    ASSERT_EQ(clock.clockTime(), QStringLiteral("09:05"));
    QSignalSpy seconds(&ticker, &ClockTicker::secondTick);
    QSignalSpy minutes(&ticker, &ClockTicker::minuteTick);

    // 21:05:10 plus 3630 s is 22:05:40, which the 12-hour text shows as 10:05.
    now = now.addSecs(3630); // an hour asleep
    ticker.wallClockMoved();
    EXPECT_EQ(clock.clockTime(), QStringLiteral("10:05"));
    EXPECT_EQ(minutes.count(), 1);
    EXPECT_EQ(seconds.count(), 0) << "a channel no one listens to stays quiet";
    EXPECT_TRUE(ticker.isRunning(ClockTicker::Period::Minute));
}

// The flip clock only announces a new text when the shown minute changes, so its digits roll
// once a minute and the ticks in between start nothing.
TEST(ClockModel, FlipTimeChangesOncePerMinute)
{
    QDateTime now(QDate(2026, 12, 15), QTime(21, 5, 0), QTimeZone::utc());
    ClockTicker ticker([&] { return now; });
    const ClockFormats formats(QLocale(QLocale::English, QLocale::UnitedStates), "UTC");
    ClockModel flip(&ticker, &formats);
    flip.setStyle(ClockModel::Flip);
    EXPECT_EQ(flip.flipTime(), QStringLiteral("9:05"));
    QSignalSpy changes(&flip, &ClockModel::flipTimeChanged);
    // The model is fed 21:05:01 to 21:05:59 directly, without waiting for the ticker. The minute
    // shown stays the same, so no change may be announced until the call with 60 s.
    for (int s = 1; s < 60; ++s)
        flip.update(now.addSecs(s));
    EXPECT_EQ(changes.count(), 0);
    flip.update(now.addSecs(60));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(flip.flipTime(), QStringLiteral("9:06"));
}

TEST(ClockModel, DateTileShowsTheNewDayAtItsNextTick)
{
    QDateTime now(QDate(2026, 12, 15), QTime(23, 59, 30), QTimeZone::utc());
    ClockTicker ticker([&] { return now; });
    const ClockFormats formats(QLocale(QLocale::English, QLocale::UnitedStates), "UTC");
    ClockModel date(&ticker, &formats);
    date.setStyle(ClockModel::Date);
    EXPECT_EQ(date.weekday(), QStringLiteral("TUE"));
    EXPECT_EQ(date.day(), QStringLiteral("15"));
    EXPECT_EQ(date.month(), QStringLiteral("Dec"));
    // Thirty seconds after 23:59:30 is exactly midnight, which already belongs to the 16th.
    date.update(now.addSecs(30));
    EXPECT_EQ(date.weekday(), QStringLiteral("WED"));
    EXPECT_EQ(date.day(), QStringLiteral("16"));
}

TEST(DateWidget, ClickOpensTheCalendarApplication)
{
    // Records the request in its opened list, where the test reads it back.
    FakeDesktopApps apps;
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import Tamsel\nDateWidget {}", QUrl(QStringLiteral("qrc:/test/Date.qml")));
    // Declared after the engine, so the tile is destroyed before it.
    std::unique_ptr<QObject> tile(c.create());
    ASSERT_TRUE(tile) << c.errorString().toStdString();
    auto *model = tile->findChild<ClockModel *>();
    ASSERT_TRUE(model);
    const QString before = model->day();
    model->openCalendar();
    EXPECT_EQ(apps.opened, QStringList{QStringLiteral("text/calendar")});
    // Opening the calendar leaves the date shown on the tile unchanged.
    EXPECT_EQ(model->day(), before);
}

} // namespace
