#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/ClockTicker.h"
#include "Widgets/Habits/HabitsModel.h"
#include "Widgets/Habits/HabitsPrefs.h"
#include "harness/TempConfig.h"

namespace {

// The keys are the days the user lives: around local midnight, east and west of UTC, the last
// key is the local date, and a week over a clock change still has seven different days.
TEST(Habits, LastDaysAreLocalDates)
{
    struct Case
    {
        const char *zone;
        QDateTime until;
        const char *first;
        const char *last;
    };
    const Case cases[] = {
        // 00:30 in Tokyo is still the day before in UTC.
        {"Asia/Tokyo", QDateTime(QDate(2026, 3, 8), QTime(0, 30), QTimeZone("Asia/Tokyo")), "2026-03-02", "2026-03-08"},
        // 23:30 in Los Angeles is already the next day in UTC.
        {"America/Los_Angeles", QDateTime(QDate(2026, 3, 7), QTime(23, 30), QTimeZone("America/Los_Angeles")),
         "2026-03-01", "2026-03-07"},
        // The week of the spring change (8 March 2026 in Los Angeles), just after midnight.
        {"America/Los_Angeles", QDateTime(QDate(2026, 3, 10), QTime(0, 15), QTimeZone("America/Los_Angeles")),
         "2026-03-04", "2026-03-10"},
        // And of the autumn change in Berlin (25 October 2026), late in the evening.
        {"Europe/Berlin", QDateTime(QDate(2026, 10, 28), QTime(23, 45), QTimeZone("Europe/Berlin")), "2026-10-22",
         "2026-10-28"},
    };
    for (const Case &c : cases) {
        const QStringList keys = HabitsModel::lastDays(7, c.until, QTimeZone(c.zone));
        ASSERT_EQ(keys.size(), 7) << c.zone;
        EXPECT_EQ(keys.first(), QString::fromLatin1(c.first)) << c.zone;
        EXPECT_EQ(keys.last(), QString::fromLatin1(c.last)) << c.zone;
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 7) << c.zone;
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << c.zone;
    }
}

TEST(Habits, NamesAreTrimmedOfSpacesAndTabsOnly)
{
    struct Case
    {
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("  Read  "), QStringLiteral("Read")},
        {QStringLiteral("\u00A0\tRead\u3000"), QStringLiteral("Read")},
        {QStringLiteral("\u2003Walk the dog\u202F"), QStringLiteral("Walk the dog")},
        {QStringLiteral("\nRead\n"), QStringLiteral("\nRead\n")},
        {QStringLiteral(" \u00A0\t\u3000"), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HabitsModel::trimmedName(c.typed), c.stored) << c.typed.toStdString();
}

// Toggles, adds and deletes work on the stored list by id, never on the copy a tile drew.
TEST(Habits, EditsGoToTheStoredHabitById)
{
    TempConfig config;
    HabitsPrefs &prefs = HabitsPrefs::shared();
    const QTimeZone zone("Europe/Berlin");
    QDateTime now(QDate(2026, 3, 10), QTime(0, 20), zone);
    ClockTicker ticker([&now] { return now; });
    prefs.setHabits({});
    HabitsModel model(&ticker, zone);
    EXPECT_TRUE(model.isEmpty());

    EXPECT_FALSE(model.add(QStringLiteral(" \t\u00A0")));
    EXPECT_TRUE(prefs.habits().isEmpty());
    for (const char *name : {"Read", "Walk", "Read", "Stretch"})
        EXPECT_TRUE(model.add(QString::fromLatin1(name)));
    ASSERT_EQ(prefs.habits().size(), 4);
    const QString first = prefs.habits().at(0).id.toString();
    const QString second = prefs.habits().at(2).id.toString();

    // The tile shows three habits with seven dots, today's last.
    const QVariantList rows = model.rows();
    ASSERT_EQ(rows.size(), 3);
    const QVariantList dots = rows.at(0).toMap().value(QStringLiteral("dots")).toList();
    ASSERT_EQ(dots.size(), 7);
    EXPECT_EQ(dots.last().toMap().value(QStringLiteral("key")), QStringLiteral("2026-03-10"));
    EXPECT_TRUE(dots.last().toMap().value(QStringLiteral("today")).toBool());

    // Someone else marks a day on the stored list; a toggle of another day keeps it.
    QList<Habit> list = prefs.habits();
    list[0].doneDays.insert(QStringLiteral("2026-03-08"));
    prefs.setHabits(list);
    model.toggle(first, QStringLiteral("2026-03-10"));
    EXPECT_EQ(prefs.habits().at(0).doneDays, (QSet<QString>{QStringLiteral("2026-03-08"), QStringLiteral("2026-03-10")}));
    model.toggle(first, QStringLiteral("2026-03-10"));
    EXPECT_EQ(prefs.habits().at(0).doneDays, QSet<QString>{QStringLiteral("2026-03-08")});
    // The second "Read" is a habit of its own.
    EXPECT_TRUE(prefs.habits().at(2).doneDays.isEmpty());

    // Gone meanwhile: nothing happens.
    const QList<Habit> before = prefs.habits();
    model.toggle(QUuid::createUuid().toString(), QStringLiteral("2026-03-10"));
    EXPECT_EQ(prefs.habits(), before);

    // Deleting takes every entry of that id and keeps the order of the rest.
    list = prefs.habits();
    list.append(list.at(2));
    prefs.setHabits(list);
    model.remove(second);
    ASSERT_EQ(prefs.habits().size(), 3);
    EXPECT_EQ(prefs.habits().at(0).name, QStringLiteral("Read"));
    EXPECT_EQ(prefs.habits().at(1).name, QStringLiteral("Walk"));
    EXPECT_EQ(prefs.habits().at(2).name, QStringLiteral("Stretch"));
    // The editor counts every day ever marked, not only the last seven.
    model.toggle(first, QStringLiteral("2025-01-01"));
    EXPECT_EQ(model.habits().at(0).toMap().value(QStringLiteral("count")), QStringLiteral("2 days"));
    prefs.setHabits({});
}

} // namespace
