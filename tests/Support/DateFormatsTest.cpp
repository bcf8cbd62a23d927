#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/DateFormats.h"

namespace {

// ICU separates the day period with a narrow no-break space; the tables write a plain one.
std::string plain(QString s)
{
    s.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
    return s.toStdString();
}

const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale de(QLocale::German, QLocale::Germany);

TEST(DateFormats, FieldsFollowTheLocale)
{
    const QDate day(2026, 12, 15); // a Tuesday
    const QDateTime morning(day, QTime(9, 30), QTimeZone::utc());
    const QDateTime evening(day, QTime(21, 5), QTimeZone::utc());
    struct Case
    {
        QString got;
        const char *expected;
    } cases[] = {
        {DateFormats::shortTime(morning, us), "9:30 AM"},
        {DateFormats::shortTime(evening, us), "9:05 PM"},
        {DateFormats::shortTime(morning, de), "09:30"},
        {DateFormats::abbreviatedDate(day, us), "Dec 15, 2026"},
        {DateFormats::abbreviatedWeekday(day, us), "Tue"},
        {DateFormats::abbreviatedWeekday(day, de), "Di"},
        {DateFormats::narrowWeekday(day, us), "T"},
        {DateFormats::narrowWeekday(day, de), "D"},
        {DateFormats::dayOfMonth(QDate(2026, 12, 5), us), "5"},
        {DateFormats::abbreviatedMonth(day, us), "Dec"},
        {DateFormats::hour(morning, us), "9 AM"},
        {DateFormats::hour(QDateTime(day, QTime(0, 0), QTimeZone::utc()), us), "12 AM"},
        {DateFormats::hour(evening, de), "21 Uhr"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plain(c.got), c.expected);
}

// A value is written in its own zone, whatever the process's zone is.
TEST(DateFormats, WallClockOfTheValuesOwnZone)
{
    const QDateTime utc(QDate(2026, 3, 1), QTime(23, 30), QTimeZone::utc());
    const QDateTime tokyo = utc.toTimeZone(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(plain(DateFormats::shortTime(tokyo, us)), "8:30 AM");
    EXPECT_EQ(plain(DateFormats::shortTime(utc, us)), "11:30 PM");
    EXPECT_EQ(DateFormats::shortTime(QDateTime(), us), QString());
}

} // namespace

namespace {

TEST(DateFormats, RelativeInTheLargestUnitThatIsNotZero)
{
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
    const std::pair<qint64, const char *> cases[] = {
        {-30, "30 seconds ago"}, {-90, "1 minute ago"},     {-3 * 3600, "3 hours ago"},
        {-3 * 86400, "3 days ago"}, {-10 * 86400, "1 week ago"}, {-45 * 86400, "1 month ago"},
        {-800 * 86400, "2 years ago"}, {2 * 3600, "in 2 hours"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(plain(DateFormats::relative(now.addSecs(seconds), now, us)), text) << seconds;
    EXPECT_EQ(plain(DateFormats::relative(now.addSecs(-3 * 86400), now, de)), "vor 3 Tagen");
}

} // namespace
