/*
 * Tests a log of drinks that is kept as JSON in a UserDefaults store, along with its daily and
 * weekly counts, its limit and its chart. Each test fills a Fixture, sets the clock if needed and
 * then calls open(), because the stored value is read when the log is opened. Opening again on the
 * same fixture plays the part of a relaunch. DrinkEntries encodes the prepared entries and decodes
 * what a log has written, so the tests can compare the store with the log in memory.
 */
#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Widgets/Drinks/DrinkEntries.h"
#include "Widgets/Drinks/DrinkLog.h"

namespace {

using Kind = DrinkLog::Kind;

// A log over a detached store, its clock under the test's control.
struct Fixture
{
    std::unique_ptr<UserDefaults> defaults = UserDefaults::makeDetached(QStringLiteral("drinks"));
    // Members are initialised in declaration order, so the clock names its zone itself; the zone
    // member below does not exist yet at this point.
    QDateTime clock = QDateTime(QDate(2026, 3, 25), QTime(20, 0), QTimeZone("Europe/Berlin"));
    QTimeZone zone{"Europe/Berlin"};
    bool demo = false;

    std::unique_ptr<DrinkLog> open()
    {
        DrinkLog::Options options;
        options.defaults = defaults.get();
        // The lambda captures this, so a test can move clock while a log is open, and the fixture
        // has to outlive each log it opened.
        options.now = [this] { return clock; };
        options.zone = zone;
        options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        options.demo = demo;
        return std::make_unique<DrinkLog>(options);
    }

    void store(const QByteArray &json) { defaults->set(QStringLiteral("drinkLog"), json); }
    // The month is fixed to March 2026; a test that needs April adds days to the result.
    QDateTime local(int day, int hour, int minute = 0) const
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), zone);
    }
};

TEST(DrinkLog, FirstLaunchAndRoundTrip)
{
    Fixture f;
    {
        auto log = f.open();
        EXPECT_TRUE(log->entries().isEmpty());
        EXPECT_EQ(log->weeklyLimit(), 7);
        EXPECT_EQ(log->lastKind(), int(Kind::beer));
        EXPECT_EQ(log->today(), 0);
        EXPECT_FALSE(log->isOverLimit());
        // The extra 750 ms check that dates are stored in whole seconds: the JSON below has
        // 19:00:00Z, which is 20:00 in Berlin before the change to summer time.
        f.clock = f.clock.addMSecs(750);
        log->add(int(Kind::wine));
        EXPECT_EQ(log->lastKind(), int(Kind::wine));
        EXPECT_EQ(log->plusHelp(), QStringLiteral("Log a drink (Wine)"));
    }
    EXPECT_EQ(*f.defaults->data(QStringLiteral("drinkLog")), R"([{"date":"2026-03-25T19:00:00Z","kind":"wine"}])");
    auto reopened = f.open();
    ASSERT_EQ(reopened->entries().size(), 1);
    EXPECT_EQ(reopened->entries()[0].date, QDateTime(QDate(2026, 3, 25), QTime(19, 0), QTimeZone::utc()));
    // The last kind is not restored from the log: after reopening it is beer again, though the one
    // stored entry is wine.
    EXPECT_EQ(reopened->lastKind(), int(Kind::beer));
    EXPECT_FALSE(f.defaults->contains(DrinkLog::unreadableKey()));
}

TEST(DrinkLog, BadEntriesAreDroppedAndTheStoredValueKeptAside)
{
    struct Case
    {
        QVariant stored;
        int kept;
    };
    const QByteArray good = R"({"date":"2026-03-25T18:00:00Z","kind":"beer"})";
    // A row's kept count tells how many entries survive. An unknown kind, a fractional second, a
    // date that is not a string, a missing date and an element that is not an object each cost
    // just that entry. An offset such as +02:00 is accepted, so that row keeps both. A value that
    // is not an array, or not bytes at all, yields nothing.
    const Case cases[] = {
        {QByteArray("[" + good + R"(,{"date":"2026-03-25T18:00:00Z","kind":"cider"}])"), 1},
        {QByteArray("[" + good + R"(,{"date":"2026-03-25T18:00:00.5Z","kind":"wine"}])"), 1},
        {QByteArray("[" + good + R"(,{"date":1,"kind":"wine"},{"kind":"wine"},7])"), 1},
        {QByteArray("[" + good + R"(,{"date":"2026-03-25T20:00:00+02:00","kind":"spirits"}])"), 2},
        {QByteArray("{}"), 0},
        {QByteArray("not json"), 0},
        {QStringLiteral("a text, not data"), 0},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.defaults->set(QStringLiteral("drinkLog"), c.stored);
        auto log = f.open();
        EXPECT_EQ(log->entries().size(), c.kept) << c.stored.toString().toStdString();
        // Of these rows only the fully readable one keeps 2, so any other count means something
        // was lost, and then the original value must be stored under the second key.
        EXPECT_EQ(f.defaults->contains(DrinkLog::unreadableKey()), c.kept != 2);
        if (c.kept != 2) {
            EXPECT_EQ(f.defaults->value(DrinkLog::unreadableKey()), c.stored);
        }
        // The next drink rewrites the log with what was read plus itself.
        log->add(int(Kind::cocktail));
        EXPECT_EQ(DrinkEntries::decode(*f.defaults->data(QStringLiteral("drinkLog"))).entries.size(), c.kept + 1);
    }
}

TEST(DrinkLog, SavingDropsEntriesOlderThan35Days)
{
    Fixture f;
    const QDateTime now = f.clock.toUTC();
    // The entries lie one second either side of the age limit and exactly on it. The one exactly
    // on it is still kept.
    const QList<DrinkLog::Entry> stored{
        {now.addSecs(-DrinkLog::keepSeconds - 1), Kind::beer},
        {now.addSecs(-DrinkLog::keepSeconds), Kind::wine},
        {now.addSecs(-DrinkLog::keepSeconds + 1), Kind::spirits},
    };
    f.store(*DrinkEntries::encode(stored));
    auto log = f.open();
    EXPECT_EQ(log->entries().size(), 3); // loaded as stored until the next save
    log->add(int(Kind::beer));
    // One entry leaves and one joins, so the size is 3 before and after; the wine in first place
    // is what shows that the oldest was dropped.
    ASSERT_EQ(log->entries().size(), 3);
    EXPECT_EQ(log->entries()[0].kind, Kind::wine);
    EXPECT_EQ(DrinkEntries::decode(*f.defaults->data(QStringLiteral("drinkLog"))).entries, log->entries());
}

TEST(DrinkLog, RemoveLastTakesTheNewestDrinkOfToday)
{
    Fixture f;
    // The entries are deliberately out of order. The newest of the 25th is the beer at 18:00, at
    // index 4, while the last in the list is from the 24th. Removing by position alone would take
    // the wrong one.
    const QList<DrinkLog::Entry> stored{
        {f.local(24, 21), Kind::beer},
        {f.local(25, 9), Kind::wine},
        {f.local(25, 12), Kind::spirits},
        {f.local(24, 23), Kind::cocktail},
        {f.local(25, 18), Kind::beer},
        {f.local(24, 23, 30), Kind::wine},
    };
    f.store(*DrinkEntries::encode(stored));
    auto log = f.open();
    log->removeLast();
    ASSERT_EQ(log->entries().size(), 5);
    EXPECT_EQ(log->entries()[4].kind, Kind::wine);
    EXPECT_EQ(log->entries()[3].kind, Kind::cocktail);
    EXPECT_EQ(log->today(), 2);

    // Just after midnight only yesterday has drinks: nothing changes and nothing is written.
    Fixture late;
    late.clock = late.local(26, 0, 5);
    late.store(*DrinkEntries::encode(stored));
    auto quiet = late.open();
    const QVariant before = late.defaults->value(QStringLiteral("drinkLog"));
    QSignalSpy changed(quiet.get(), &DrinkLog::changed);
    quiet->removeLast();
    EXPECT_EQ(quiet->entries().size(), 6);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(late.defaults->value(QStringLiteral("drinkLog")), before);
}

TEST(DrinkLog, WeekWindowAndLimit)
{
    // Wednesday 1 April 2026, 00:30, a few days after the change to summer time: the window
    // starts at 00:00 on Thursday 26 March.
    Fixture f;
    f.clock = f.local(31, 0, 0).addDays(1).addSecs(30 * 60);
    ASSERT_EQ(f.clock.date().dayOfWeek(), 3);
    // The window is today and the six calendar days before it. Going back 6 x 24 hours from
    // midnight on 1 April would land at 23:00 on 25 March, because of the 23-hour Sunday, and
    // would wrongly count the first beer. The week holds 1 + 1 + 1 + 4 = 7 drinks.
    QList<DrinkLog::Entry> stored{
        {f.local(25, 23, 59), Kind::beer}, // the Wednesday before: outside
        {f.local(26, 0, 0), Kind::wine},
        {f.local(29, 12), Kind::beer}, // the 23-hour Sunday the clocks went forward
        {f.clock.addSecs(3600), Kind::beer},            // ahead of the clock: counts too
    };
    for (int i = 0; i < 4; ++i)
        stored.append({f.local(31, 20), Kind::spirits});
    f.store(*DrinkEntries::encode(stored));
    auto log = f.open();
    EXPECT_EQ(log->week(), 7);
    EXPECT_EQ(log->today(), 1);
    EXPECT_FALSE(log->isOverLimit()); // 7 of 7 is not over
    EXPECT_EQ(log->weekLine(), QStringLiteral("7 of 7 this week"));
    log->add(int(Kind::beer));
    EXPECT_TRUE(log->isOverLimit());
    EXPECT_EQ(log->weekLine(), QStringLiteral("8 of 7 this week"));
    // A limit of 0 means none: eight drinks are no longer over it, and the line drops the "of"
    // part.
    log->setWeeklyLimit(0);
    EXPECT_FALSE(log->isOverLimit());
    EXPECT_EQ(log->weekLine(), QStringLiteral("8 this week"));
    EXPECT_EQ(log->limitLabel(), QStringLiteral("Weekly limit: none"));
    EXPECT_EQ(f.defaults->integer(QStringLiteral("drinkWeeklyLimit")), 0);
    log->setWeeklyLimit(12);
    EXPECT_EQ(log->limitLabel(), QStringLiteral("Weekly limit: 12"));
    EXPECT_EQ(f.open()->weeklyLimit(), 12);

    const QList<DrinkLog::Day> days = log->lastSevenDays();
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.first().day, QDate(2026, 3, 26));
    EXPECT_EQ(days.last().day, QDate(2026, 4, 1));
    QList<int> counts;
    for (const DrinkLog::Day &d : days)
        counts.append(d.count);
    // The two on 1 April are the drink ahead of the clock and the one just added; the sum is again
    // 8.
    EXPECT_EQ(counts, (QList<int>{1, 0, 0, 1, 0, 4, 2}));

    // A stored limit that is not a whole number is not rounded; the log falls back to the default
    // of 7.
    f.defaults->set(QStringLiteral("drinkWeeklyLimit"), 3.5);
    EXPECT_EQ(f.open()->weeklyLimit(), 7);
}

TEST(DrinkLog, ChartBars)
{
    Fixture f;
    const int counts[] = {0, 0, 2, 0, 1, 0, 4};
    QList<DrinkLog::Entry> stored;
    for (int n = 0; n < 7; ++n) {
        for (int i = 0; i < counts[n]; ++i)
            stored.append({f.local(19 + n, 12), Kind::beer});
    }
    f.store(*DrinkEntries::encode(stored));
    const QVariantList chart = f.open()->chart();
    ASSERT_EQ(chart.size(), 7);
    // The heights fit 4 + 50 x count / highest count. With a highest count of 4, one drink gives
    // 16.5, two give 29 and four give 54, so an empty day still shows a bar of 4.
    const double heights[] = {4, 4, 29, 4, 16.5, 4, 54};
    for (int n = 0; n < 7; ++n) {
        EXPECT_DOUBLE_EQ(chart[n].toMap().value("height").toDouble(), heights[n]) << n;
        EXPECT_EQ(chart[n].toMap().value("count").toInt(), counts[n]);
    }
    EXPECT_EQ(chart[0].toMap().value("weekday"), QStringLiteral("T")); // Thursday 19 March
    // With no drinks at all the highest count is 0 too, and the result must still be the minimum
    // height, not a division by zero.
    EXPECT_DOUBLE_EQ(DrinkLog::barHeight(0, 0), 4);
}

TEST(DrinkLog, DemoShowsSamplesAndNeverWritesTheLog)
{
    Fixture f;
    f.demo = true;
    f.store(R"([{"date":"2026-03-25T18:00:00Z","kind":"beer"}])");
    const QVariant before = f.defaults->value(QStringLiteral("drinkLog"));
    auto log = f.open();
    ASSERT_EQ(log->entries().size(), 4);
    EXPECT_EQ(log->today(), 1);
    EXPECT_EQ(log->week(), 4);
    log->add(int(Kind::wine));
    log->add(int(Kind::wine));
    log->removeLast();
    // One drink today, plus two added, minus one removed: changes show in memory while the stored
    // value stays as it was.
    EXPECT_EQ(log->today(), 2);
    EXPECT_EQ(f.defaults->value(QStringLiteral("drinkLog")), before);
    log->setWeeklyLimit(3); // the limit is stored in the sample mode too
    EXPECT_EQ(f.defaults->integer(QStringLiteral("drinkWeeklyLimit")), 3);
}

} // namespace
