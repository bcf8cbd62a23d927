/*
 * Checks the rules behind the calendar, agenda, week, day plan, next meeting and reminders tiles
 * by calling static model functions on events built by hand. Where a rule depends on the current
 * time, the test passes it in, so each edge can be hit to the second. All times come from one
 * helper that fixes the year and the zone, and the event helpers build on it. The fixture pins the
 * default locale, because the expected texts are US English with a 12-hour clock.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Widgets/Calendar/CalendarWidgetModel.h"
#include "Widgets/Calendar/DayPlanModel.h"
#include "Widgets/Calendar/NextMeetingModel.h"
#include "Widgets/Calendar/RemindersModel.h"
#include "Widgets/Calendar/WeekModel.h"

namespace {

// The zone must be one with daylight saving: the week test below crosses the change at the end of
// March. It is looked up by name, so the machine needs time zone data.
const QTimeZone berlin("Europe/Berlin");

// The month comes last and defaults to June, so a call for another month has to spell out the
// seconds too: at(1, 23, 30, 0, 7) is 1 July, 23:30:00.
QDateTime at(int day, int h, int m, int s = 0, int month = 6)
{
    return QDateTime(QDate(2026, month, day), QTime(h, m, s), berlin);
}

// The identifier is a copy of the title, which lets tests recognise events by name. Two events
// with the default title therefore share the identifier "Sync".
CalendarEvent event(const QDateTime &start, const QDateTime &end, const QString &title = QStringLiteral("Sync"))
{
    CalendarEvent e;
    e.identifier = title;
    e.title = title;
    e.start = start;
    e.end = end;
    return e;
}

// Runs from midnight to the next midnight, so the end is already the following day. Since that day
// is computed as day + 1 within June, the argument must be below 30.
CalendarEvent allDay(int day)
{
    CalendarEvent e = event(at(day, 0, 0), at(day + 1, 0, 0), QStringLiteral("Holiday"));
    e.allDay = true;
    return e;
}

// US English times may carry a narrow no-break space (U+202F) before AM or PM, depending on the
// locale data. It becomes an ordinary space here, so expected texts can be typed plainly.
std::string plain(QString s)
{
    return s.replace(QChar(0x202F), QLatin1Char(' ')).toStdString();
}

// The default locale belongs to the whole process. TearDown puts the system locale back so that
// tests run later do not inherit US English.
class TileRules : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(TileRules, CalendarSummaryAndRelativeTime)
{
    const CalendarEvent ten = event(at(10, 10, 0), at(10, 11, 0), QStringLiteral("Review"));
    CalendarEvent untitled = ten;
    // Only the title is cleared; the identifier stays "Review".
    untitled.title.reset();
    // The all-day event runs until midnight but never makes a headline: at 11:00, when both timed
    // events are over, the summary already says there are no more events.
    const QList<CalendarEvent> today = {allDay(10), event(at(10, 9, 0), at(10, 10, 0)), ten};
    using A = EventKitService::Access;
    // An end is exclusive: at 10:00:00 "Sync" has given way to "Review". The wait is cut to whole
    // minutes but is at least one: at 9:47:20 there are 12 min 40 s left, shown as 12, and 20 s
    // left still reads 1 min. At exactly 60 minutes the relative part is gone; one second later it
    // reads 59.
    struct Case
    {
        A access;
        QList<CalendarEvent> events;
        QDateTime now;
        const char *line1, *line2;
    } cases[] = {
        {A::notDetermined, today, at(10, 10, 30), "No calendar found", "Click to look again"},
        {A::denied, today, at(10, 10, 30), "Calendar can't be read", "Click to open your calendar app"},
        {A::granted, today, at(10, 10, 30), "Review", "Now · until 11:00 AM"},
        {A::granted, today, at(10, 10, 0), "Review", "Now · until 11:00 AM"},
        {A::granted, today, at(10, 9, 47, 20), "Sync", "Now · until 10:00 AM"},
        {A::granted, {ten}, at(10, 9, 47, 20), "Review", "10:00 AM · in 12 min"},
        {A::granted, {ten}, at(10, 9, 59, 40), "Review", "10:00 AM · in 1 min"},
        {A::granted, {ten}, at(10, 9, 0, 1), "Review", "10:00 AM · in 59 min"},
        {A::granted, {ten}, at(10, 9, 0, 0), "Review", "10:00 AM"},
        {A::granted, {untitled}, at(10, 9, 30), "Untitled", "10:00 AM · in 30 min"},
        {A::granted, today, at(10, 11, 0), "No more events", "for today"},
        {A::granted, {}, at(10, 11, 0), "No more events", "for today"},
    };
    for (const Case &c : cases) {
        const auto s = CalendarWidgetModel::summary(c.access, c.events, c.now);
        // The pointer difference is the index of the row, printed when a comparison fails.
        EXPECT_EQ(plain(s.line1), c.line1) << &c - cases;
        EXPECT_EQ(plain(s.line2), c.line2) << &c - cases;
    }
}

TEST_F(TileRules, JoinFromAQuarterHourBeforeUntilTheEnd)
{
    CalendarEvent call = event(at(10, 15, 0), at(10, 16, 0));
    call.location = QStringLiteral("https://meet.google.com/abc-defg-hij");
    const QList<CalendarEvent> events = {call};
    // Both ends of the window are tested to the second. With exactly 900 s to go there is no link
    // yet, with 899 s there is one, and at 16:00:00, the exclusive end, it is gone.
    EXPECT_FALSE(CalendarWidgetModel::joinLinkAt(events, at(10, 14, 45, 0)));
    EXPECT_TRUE(CalendarWidgetModel::joinLinkAt(events, at(10, 14, 45, 1)));
    EXPECT_TRUE(CalendarWidgetModel::joinLinkAt(events, at(10, 15, 59, 59)));
    EXPECT_FALSE(CalendarWidgetModel::joinLinkAt(events, at(10, 16, 0)));
    EXPECT_EQ(CalendarWidgetModel::joinHelpFor(*CalendarWidgetModel::joinLinkAt(events, at(10, 15, 0))),
              QStringLiteral("Join on Google Meet"));
}

TEST_F(TileRules, AgendaSections)
{
    // Overlaps today and tomorrow, but is listed once, under Today.
    const CalendarEvent spanning = event(at(9, 12, 0), at(11, 12, 0), QStringLiteral("Conference"));
    const CalendarEvent midnight = event(at(11, 0, 0), at(11, 1, 0), QStringLiteral("Night train"));
    // Starts the day after tomorrow, so it lands in neither section.
    const CalendarEvent later = event(at(12, 9, 0), at(12, 10, 0), QStringLiteral("Later"));
    const QList<CalendarEvent> events = {spanning, allDay(10), midnight, later};
    const auto sections = AgendaModel::sections(events, at(10, 10, 30));
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].title, QStringLiteral("Today"));
    ASSERT_EQ(sections[0].events.size(), 2);
    EXPECT_EQ(sections[0].events[0].identifier, QStringLiteral("Conference"));
    EXPECT_EQ(sections[1].title, QStringLiteral("Tomorrow"));
    ASSERT_EQ(sections[1].events.size(), 1);
    EXPECT_EQ(sections[1].events[0].identifier, QStringLiteral("Night train"));
    // The Tomorrow section exists even when it is empty, which makes index 1 valid here. An
    // all-day event ending at tomorrow's midnight does not spill into it.
    EXPECT_TRUE(AgendaModel::sections({allDay(10)}, at(10, 10, 30))[1].events.isEmpty());
    EXPECT_EQ(AgendaModel::rowTime(allDay(10)), QStringLiteral("All day"));
    EXPECT_EQ(plain(AgendaModel::rowTime(event(at(10, 9, 0), at(10, 10, 0)))), "9:00 AM – 10:00 AM");
}

TEST_F(TileRules, WeekDotsAcrossAMonthEnd)
{
    // A dot marks the day an event starts, not each day it touches: the first event runs until
    // noon on the 30th and the overnight one until 8:00 on 2 July, yet neither day gets a dot.
    const QList<CalendarEvent> events = {
        event(at(28, 12, 0, 0, 6), at(30, 12, 0, 0, 6), QStringLiteral("began yesterday")),
        event(at(1, 23, 30, 0, 7), at(2, 8, 0, 0, 7), QStringLiteral("overnight")),
        allDay(29),
    };
    const QList<WeekModel::Day> days = WeekModel::days(events, at(29, 10, 0));
    ASSERT_EQ(days.size(), 7);
    QStringList numbers;
    QList<bool> dots;
    for (const WeekModel::Day &d : days) {
        numbers << QString::number(d.date.day());
        dots << d.hasEvent;
    }
    EXPECT_EQ(numbers.join(QLatin1Char(' ')), QStringLiteral("29 30 1 2 3 4 5"));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(dots, (QList<bool>{true, false, true, false, false, false, false}));
    // The clocks go forward on 29 March: still seven different days.
    const QList<WeekModel::Day> spring = WeekModel::days({}, at(28, 12, 0, 0, 3));
    EXPECT_EQ(spring[1].date, QDate(2026, 3, 29));
    EXPECT_EQ(spring[2].date, QDate(2026, 3, 30));
}

TEST_F(TileRules, AgendaTileKeepsWhatIsLeftOfToday)
{
    // The first event is still running at 10:30 but began the day before, so it is dropped, unlike
    // in the agenda sections. "over" has ended; the all-day event stays.
    QList<CalendarEvent> events = {event(at(9, 12, 0), at(10, 12, 0), QStringLiteral("yesterday's")), allDay(10),
                                   event(at(10, 8, 0), at(10, 9, 0), QStringLiteral("over")),
                                   event(at(10, 10, 0), at(10, 11, 0), QStringLiteral("running"))};
    QStringList titles;
    for (const CalendarEvent &e : AgendaTileModel::remaining(events, at(10, 10, 30)))
        titles << e.identifier;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Holiday"), QStringLiteral("running")}));
}

TEST_F(TileRules, DayPlanHourRanges)
{
    // The range is 8 to 20 unless events widen it: a start is rounded down to the hour (7:15 gives
    // 7), an end up (22:30 gives 23), and an end after midnight stops at 24. Labels count from the
    // first hour, every 2 hours for a span of 12 and every 3 for the longer spans here, so the
    // last hour is labelled only when a step lands on it: 7 to 20 ends with 7 PM.
    struct Case
    {
        QList<CalendarEvent> events;
        DayPlanModel::Hours hours;
        QStringList labels;
    } cases[] = {
        {{}, {8, 20}, {"8 AM", "10 AM", "12 PM", "2 PM", "4 PM", "6 PM", "8 PM"}},
        {{event(at(10, 9, 0), at(10, 10, 0)), event(at(10, 13, 30), at(10, 14, 15))},
         {8, 20},
         {"8 AM", "10 AM", "12 PM", "2 PM", "4 PM", "6 PM", "8 PM"}},
        {{event(at(10, 7, 15), at(10, 7, 45))}, {7, 20}, {"7 AM", "10 AM", "1 PM", "4 PM", "7 PM"}},
        {{event(at(10, 21, 0), at(10, 22, 30))}, {8, 23}, {"8 AM", "11 AM", "2 PM", "5 PM", "8 PM", "11 PM"}},
        {{event(at(10, 22, 0), at(11, 0, 30))}, {8, 24}, {"8 AM", "11 AM", "2 PM", "5 PM", "8 PM", "11 PM"}},
        {{event(at(10, 6, 0), at(10, 7, 0)), event(at(10, 22, 0), at(11, 0, 30))},
         {6, 24},
         {"6 AM", "9 AM", "12 PM", "3 PM", "6 PM", "9 PM", "12 AM"}},
        {{event(at(10, 17, 0), at(10, 18, 0))}, {8, 20}, {"8 AM", "10 AM", "12 PM", "2 PM", "4 PM", "6 PM", "8 PM"}},
    };
    for (const Case &c : cases) {
        const DayPlanModel::Hours h = DayPlanModel::hours(c.events);
        EXPECT_EQ(h, c.hours) << &c - cases;
        QStringList labels;
        for (const auto &l : DayPlanModel::track(c.events, h, at(10, 12, 0), 320).labels)
            labels << QString::fromStdString(plain(l.text));
        EXPECT_EQ(labels, c.labels) << &c - cases;
    }
}

TEST_F(TileRules, DayTimelineBlocksAndMarker)
{
    const QList<CalendarEvent> events = {event(at(10, 9, 0), at(10, 10, 0), QStringLiteral("done")),
                                         event(at(10, 10, 0), at(10, 10, 5), QStringLiteral("short")),
                                         event(at(10, 19, 0), at(10, 21, 0), QStringLiteral("late"))};
    const DayPlanModel::Track t = DayPlanModel::track(events, {8, 20}, at(10, 10, 2), 320);
    ASSERT_EQ(t.blocks.size(), 3);
    // Twelve hours over a width of 320 make about 26.67 per hour; the expected positions below are
    // multiples of this.
    const qreal hour = 320.0 / 12;
    EXPECT_DOUBLE_EQ(t.blocks[0].left, hour);
    EXPECT_DOUBLE_EQ(t.blocks[0].width, hour - 1) << "back-to-back events keep a gap";
    EXPECT_DOUBLE_EQ(t.blocks[0].opacity, 0.4);
    // Five minutes would be about 2.2 wide, so the minimum width applies.
    EXPECT_DOUBLE_EQ(t.blocks[1].width, 4) << "a short event is still visible";
    EXPECT_DOUBLE_EQ(t.blocks[1].opacity, 0.9);
    EXPECT_DOUBLE_EQ(t.blocks[2].left + t.blocks[2].width + 1, 320) << "cut at the right edge";
    EXPECT_EQ(plain(t.blocks[0].help), "done · 9:00 AM – 10:00 AM");
    ASSERT_TRUE(t.marker.has_value());
    // 10:02 is two hours and 2/60 of an hour after the left edge, about 54.2.
    EXPECT_NEAR(*t.marker, 2 * hour + hour / 30, 1e-9);
    // Times before the first hour and after the last give no marker instead of one pinned to an
    // edge.
    EXPECT_FALSE(DayPlanModel::track({}, {8, 20}, at(10, 6, 30), 320).marker.has_value());
    EXPECT_FALSE(DayPlanModel::track({}, {8, 20}, at(10, 20, 30), 320).marker.has_value());
}

TEST_F(TileRules, DayPlanOnlyTodaysTimedEvents)
{
    // Only the last event counts. The first reaches into today but started yesterday, and the
    // second has no time of day to place.
    const QList<CalendarEvent> events = {event(at(9, 22, 0), at(10, 9, 0)), allDay(10),
                                         event(at(10, 9, 0), at(10, 10, 0))};
    EXPECT_EQ(DayPlanModel::todays(events, at(10, 12, 0)).size(), 1);
}

TEST_F(TileRules, NextMeetingCountdown)
{
    const CalendarEvent e = event(at(10, 12, 0), at(10, 13, 0));
    // Minutes are cut, not rounded, and may reach zero: 45 s left is "in 0m", where the calendar
    // summary would say 1 min. At 9:54:30 there are 2 h 5 min 30 s left, giving "in 2h 5m". From
    // the start onwards the text is "now".
    struct Case
    {
        QDateTime now;
        const char *text;
    } cases[] = {
        {at(10, 11, 59, 15), "in 0m"},  {at(10, 11, 0, 1), "in 59m"}, {at(10, 11, 0, 0), "in 1h 0m"},
        {at(10, 9, 54, 30), "in 2h 5m"}, {at(10, 12, 0), "now"},       {at(10, 12, 10), "now"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextMeetingModel::countdown(e, c.now).toStdString(), c.text);
}

TEST_F(TileRules, RemindersHeadlineAndDraft)
{
    using A = EventKitService::Access;
    // Never given a title, to stand for a reminder without one.
    Reminder untitled;
    Reminder named;
    named.title = QStringLiteral("Buy flowers");
    // Access is judged before the list: even with a reminder at hand, missing access decides the
    // text. Once granted, only the first reminder counts, so an untitled one in front gives "All
    // done" although a titled one follows.
    EXPECT_EQ(RemindersModel::headlineFor(A::notDetermined, {named}), QStringLiteral("No calendar found"));
    EXPECT_EQ(RemindersModel::headlineFor(A::denied, {named}), QStringLiteral("Calendar can't be read"));
    EXPECT_EQ(RemindersModel::headlineFor(A::granted, {named, untitled}), QStringLiteral("Buy flowers"));
    EXPECT_EQ(RemindersModel::headlineFor(A::granted, {untitled, named}), QStringLiteral("All done"));
    EXPECT_EQ(RemindersModel::headlineFor(A::granted, {}), QStringLiteral("All done"));

    // Tabs and Unicode spaces are stripped from both ends only, so the ideographic space inside
    // "Pay rent" survives. Line breaks are not stripped, and a draft of nothing but spaces becomes
    // empty.
    struct Case
    {
        QString draft, trimmed;
    } cases[] = {
        {QStringLiteral("  Call mum "), QStringLiteral("Call mum")},
        {QStringLiteral("\t\u00A0\u2003Pay\u3000rent\u202F\t"), QStringLiteral("Pay\u3000rent")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\nNote\n"), QStringLiteral("\nNote\n")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemindersModel::trimDraft(c.draft), c.trimmed);
}

} // namespace
