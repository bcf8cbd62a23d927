/*
 * Checks how zone offsets are written and how the model turns the stored zone list into clocks.
 * All instants are fixed, and the model reads the time through a callback, so a test moves time by
 * changing a variable and calling refresh().
 */
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Widgets/WorldClock/WorldClockModel.h"
#include "Widgets/WorldClock/WorldClockPrefs.h"
#include "harness/FreshPreferences.h"

namespace {

TEST(WorldClock, OffsetsFromAFixedLocalZone)
{
    // Local is UTC+1, so 3600 is taken from each zone: -12600 gives -16200 seconds, "-4:30". A
    // zone 59 seconds ahead gives "+0h", while an equal one gives "Local".
    const QTimeZone local(3600);
    const QDateTime at(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
    struct Case
    {
        int zoneSeconds;
        const char *text;
    };
    const Case cases[] = {
        {4 * 3600, "+3h"}, {-12600, "-4:30"}, {3600, "Local"}, {5400, "+0:30"},
        {0, "-1h"},        {20700, "+4:45"},  {-3600, "-2h"},  {3600 + 59, "+0h"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorldClockModel::offset(QTimeZone(c.zoneSeconds), at, local), QLatin1String(c.text)) << c.zoneSeconds;
}

// The offset is taken at the moment shown, so it moves when either side changes its clocks.
TEST(WorldClock, OffsetsFollowDaylightSavingOnBothSides)
{
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone newYork("America/New_York");
    const QTime noon(12, 0);
    // Both on standard time: -5 against +1.
    EXPECT_EQ(WorldClockModel::offset(newYork, QDateTime(QDate(2026, 3, 1), noon, QTimeZone::utc()), berlin),
              QStringLiteral("-6h"));
    // New York has changed its clocks and Berlin has not: -4 against +1.
    EXPECT_EQ(WorldClockModel::offset(newYork, QDateTime(QDate(2026, 3, 15), noon, QTimeZone::utc()), berlin),
              QStringLiteral("-5h"));
    // Both on summer time: -4 against +2.
    EXPECT_EQ(WorldClockModel::offset(newYork, QDateTime(QDate(2026, 4, 1), noon, QTimeZone::utc()), berlin),
              QStringLiteral("-6h"));
}

TEST(WorldClock, TileShowsValidZonesAndMovesOnWithItsTick)
{
    FreshPreferences prefs;
    // Two clocks must survive: spaces are trimmed, and the empty entry and the unknown zone are
    // dropped.
    WorldClockPrefs::shared().setWorldClocks(QStringLiteral(" America/New_York ,, Mars/Olympus, Asia/Kolkata"));
    // 2026-03-08 06:59:30 UTC: New York springs forward at 07:00 UTC.
    QDateTime now(QDate(2026, 3, 8), QTime(6, 59, 30), QTimeZone::utc());
    // The callback captures `now` by reference, so the later change reaches the model.
    WorldClockModel model(WorldClockPrefs::shared(), [&] { return now; }, QTimeZone("Europe/London"),
                          QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(model.isTicking());
    QVariantList clocks = model.clocks();
    ASSERT_EQ(clocks.size(), 2);
    QVariantMap ny = clocks[0].toMap();
    EXPECT_EQ(ny.value(QStringLiteral("city")), QStringLiteral("New York"));
    // The locale puts a narrow no-break space before AM; a plain space would not match.
    EXPECT_EQ(ny.value(QStringLiteral("time")).toString(), QStringLiteral("1:59\u202FAM"));
    EXPECT_EQ(ny.value(QStringLiteral("offset")), QStringLiteral("-5h"));
    EXPECT_EQ(clocks[1].toMap().value(QStringLiteral("offset")), QStringLiteral("+5:30"));

    QSignalSpy spy(&model, &WorldClockModel::clocksChanged);
    // Now 07:00:00 UTC, the moment of the change: New York goes from 1:59 to 3:00 and London stays
    // at UTC.
    now = now.addSecs(30);
    model.refresh();
    EXPECT_EQ(spy.count(), 1);
    ny = model.clocks()[0].toMap();
    EXPECT_EQ(ny.value(QStringLiteral("time")).toString(), QStringLiteral("3:00\u202FAM"));
    EXPECT_EQ(ny.value(QStringLiteral("offset")), QStringLiteral("-4h"));

    WorldClockPrefs::shared().setWorldClocks(QStringLiteral("Nowhere/City"));
    EXPECT_TRUE(model.clocks().isEmpty());
}

} // namespace
