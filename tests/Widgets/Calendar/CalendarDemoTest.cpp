/*
 * Checks the sample events and reminders the demo mode shows. Demo::events takes the current time
 * as an argument, so each test passes a fixed moment and compares exact times. Some events sit at
 * fixed clock times, while others move with the moment passed in, and the list has to come back
 * ordered by start in both cases.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Widgets/Calendar/CalendarDemo.h"

namespace {

QStringList titles(const QList<Demo::Event> &events)
{
    QStringList list;
    for (const Demo::Event &e : events)
        list.append(e.title);
    return list;
}

// A fixed day in UTC, so neither the machine's time zone nor a clock change can shift the expected
// times.
QDateTime today(int h, int m, int s = 0)
{
    return QDateTime(QDate(2026, 3, 10), QTime(h, m, s), QTimeZone::utc());
}

TEST(CalendarDemo, EventsAreOrderedByStart)
{
    // The design review starts 35 minutes after now with the seconds dropped, and the gym 3 hours
    // 5 minutes after. From 10:55:40 the review lands on 11:30, the same start as the client call.
    struct Case
    {
        QDateTime now;
        QStringList order;
    };
    const Case cases[] = {
        {today(10, 0, 20),
         {"Team standup", "Design review", "Client call", "Gym", "Dinner with friends", "Dentist",
          "Flight to Rome", "Product launch"}},
        // Late evening: the gym slips past midnight, still ahead of tomorrow's dentist.
        {today(23, 0),
         {"Team standup", "Client call", "Dinner with friends", "Design review", "Gym", "Dentist",
          "Flight to Rome", "Product launch"}},
        // A meeting that lands on 11:30 stays behind the client call (stable order).
        {today(10, 55, 40),
         {"Team standup", "Client call", "Design review", "Gym", "Dinner with friends", "Dentist",
          "Flight to Rome", "Product launch"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titles(Demo::events(c.now)), c.order) << c.now.toString().toStdString();
}

TEST(CalendarDemo, EventTimesColoursAndExtras)
{
    const QList<Demo::Event> events = Demo::events(today(23, 0, 45));
    // An unknown title gives a default Event, so the comparisons below fail on its empty fields.
    const auto find = [&](const char *title) {
        for (const Demo::Event &e : events)
            if (e.title == QLatin1String(title))
                return e;
        return Demo::Event{};
    };
    const Demo::Event review = find("Design review");
    EXPECT_EQ(review.start, today(23, 35));
    EXPECT_EQ(review.end, today(0, 20).addDays(1));
    EXPECT_EQ(review.url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(review.url.path(), QStringLiteral("/j/123456789"));
    const Demo::Event gym = find("Gym");
    EXPECT_EQ(gym.start, today(2, 5).addDays(1));
    EXPECT_EQ(gym.location, QStringLiteral("5 Main Street"));
    EXPECT_EQ(find("Flight to Rome").start, today(9, 0).addDays(2));
    EXPECT_EQ(find("Flight to Rome").location, QStringLiteral("Linate Airport"));
    EXPECT_EQ(find("Product launch").start, today(10, 0).addDays(4));
    EXPECT_EQ(find("Team standup").end, today(10, 0));
    for (const Demo::Event &e : events) {
        EXPECT_EQ(e.calendarTitle, QStringLiteral("Demo"));
        EXPECT_TRUE(e.color.isValid());
    }
}

TEST(CalendarDemo, EachCallFollowsTheClock)
{
    const QList<Demo::Event> first = Demo::events(today(10, 0));
    const QList<Demo::Event> later = Demo::events(today(10, 1));
    // At 10:00 and 10:01 the review starts at 10:35 and 10:36, both before the 11:30 call, so
    // index 1 is the same event in both lists.
    EXPECT_EQ(first.at(1).title, QStringLiteral("Design review"));
    EXPECT_EQ(first.at(1).start.secsTo(later.at(1).start), 60);
}

TEST(CalendarDemo, RemindersAreFixed)
{
    QStringList reminderTitles;
    for (const Demo::Reminder &r : Demo::reminders())
        reminderTitles.append(r.title);
    EXPECT_EQ(reminderTitles, (QStringList{"Send the invoice", "Call the bank", "Buy flowers", "Renew passport"}));
}

} // namespace
