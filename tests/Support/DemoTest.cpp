#include <QProcessEnvironment>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

#include "Support/Demo.h"

namespace {

TEST(Demo, TheVariableSwitchesItOnWhateverItsValue)
{
    const struct
    {
        std::optional<QString> value;
        bool on;
    } cases[] = {{std::nullopt, false}, {QString(), true}, {QStringLiteral("1"), true}, {QStringLiteral("0"), true}};
    for (const auto &c : cases) {
        QProcessEnvironment environment;
        if (c.value)
            environment.insert(QStringLiteral("TAMSEL_DEMO"), *c.value);
        EXPECT_EQ(Demo::isOnIn(environment), c.on) << c.value.value_or(QStringLiteral("(unset)")).toStdString();
    }
}

// Whatever the first call found, a later change to the environment does not move the switch.
TEST(Demo, TheSwitchIsReadOnce)
{
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("TAMSEL_DEMO") ? std::optional(qgetenv("TAMSEL_DEMO")) : std::nullopt;
    const bool first = Demo::isOn();
    if (first)
        qunsetenv("TAMSEL_DEMO");
    else
        qputenv("TAMSEL_DEMO", "");
    EXPECT_EQ(Demo::isOn(), first);
    if (before)
        qputenv("TAMSEL_DEMO", *before);
    else
        qunsetenv("TAMSEL_DEMO");
}

QStringList titles(const QList<Demo::Event> &events)
{
    QStringList list;
    for (const Demo::Event &e : events)
        list.append(e.title);
    return list;
}

QDateTime today(int h, int m, int s = 0)
{
    return QDateTime(QDate(2026, 3, 10), QTime(h, m, s), QTimeZone::utc());
}

TEST(Demo, EventsAreOrderedByStart)
{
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

TEST(Demo, EventTimesColoursAndExtras)
{
    const QList<Demo::Event> events = Demo::events(today(23, 0, 45));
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

TEST(Demo, EachCallFollowsTheClock)
{
    const QList<Demo::Event> first = Demo::events(today(10, 0));
    const QList<Demo::Event> later = Demo::events(today(10, 1));
    EXPECT_EQ(first.at(1).title, QStringLiteral("Design review"));
    EXPECT_EQ(first.at(1).start.secsTo(later.at(1).start), 60);
}

TEST(Demo, RemindersDevicesAndBirthdayAreFixed)
{
    QStringList reminderTitles;
    for (const Demo::Reminder &r : Demo::reminders())
        reminderTitles.append(r.title);
    EXPECT_EQ(reminderTitles, (QStringList{"Send the invoice", "Call the bank", "Buy flowers", "Renew passport"}));

    const QList<Demo::DeviceReading> devices = Demo::devices();
    ASSERT_EQ(devices.size(), 4);
    EXPECT_EQ(devices.at(0).name, QStringLiteral("iPhone"));
    EXPECT_EQ(devices.at(0).level, 34);
    EXPECT_TRUE(devices.at(3).charging);
    EXPECT_EQ(devices.at(3).level, 100);
    EXPECT_EQ(Demo::devices(), devices);

    const auto birthday = Demo::birthday();
    ASSERT_TRUE(birthday);
    EXPECT_EQ(*birthday, devices.at(0).readAt.addMonths(-388));
    EXPECT_EQ(Demo::birthday(), birthday);
}

} // namespace
