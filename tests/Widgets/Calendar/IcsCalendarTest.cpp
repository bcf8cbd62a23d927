/*
 * Feeds calendar text built in memory to the functions of IcsCalendar and compares the events,
 * open tasks and rewritten files that come back. calendar() puts the envelope around a body of
 * components, eventsIn() expands the result over a window, and startsIn() reduces that to texts
 * for the tables of repetition rules. Expected times are in Berlin time unless a test names
 * another zone. The tests share only constants, so they need no order among themselves. Limits on
 * CPU time tell a search that was cut short from one that ran through.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include <time.h>

#include "Platform/IcsCalendar.h"
#include "Widgets/Calendar/MeetingLink.h"

namespace {

// Doubles as the default zone handed to the parser. It is UTC+1 in winter and UTC+2 from 29 March
// 2026, so 08:00Z in June is expected as 10:00.
const QTimeZone berlin("Europe/Berlin");
const CalendarInfo work{QStringLiteral("work"), QStringLiteral("Work"), QColor("#3366ff")};

// The body must end in its own CRLF, because the closing line is appended directly and would
// otherwise run into the last property.
QByteArray calendar(const QByteArray &body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// QDateTime compares instants, not zones, so a value given here in UTC can equal an event time
// held in Berlin time.
QDateTime at(int y, int m, int d, int h, int min, const QTimeZone &zone = berlin)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), zone);
}

// This thread's CPU time: a bound on work done that a loaded machine does not stretch, as it
// stretches the wall clock.
qint64 cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Whole milliseconds, rounded down: 2 s and 345,678,901 ns give 2345. Widening before the
    // multiplication keeps it from overflowing where tv_sec is narrow.
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Without the program's one-second limit, which a loaded machine reaches before the cap on
// occurrences or steps that a test is about.
QList<CalendarEvent> eventsIn(const QByteArray &ics, const QDateTime &from, const QDateTime &to)
{
    // The text "file-name" is the identifier expected for an event without a UID; the last
    // argument replaces the one-second limit.
    return IcsCalendar::events(ics, from, to, QStringLiteral("file-name"), work, berlin, 120'000);
}

// Eight events go in and six come out. Together they cover a bare date, a floating time, UTC, a
// zone defined in the file, a zone known by name, and an event without UID.
TEST(IcsCalendar, TimesOfEveryKind)
{
    // "Custom Eastern" is no name from the time zone database, so its offset can come only from
    // this definition. Daylight time runs from the second Sunday in March to the first Sunday in
    // November, which puts 10 June at -0400.
    const QByteArray ics = calendar(
        "BEGIN:VTIMEZONE\r\nTZID:Custom Eastern\r\n"
        "BEGIN:STANDARD\r\nDTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
        "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
        "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
        "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
        "BEGIN:VEVENT\r\nUID:allday\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20260610\r\n"
        "DTEND;VALUE=DATE:20260612\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:floating\r\nSUMMARY:Lunch\r\nDTSTART:20260610T120000\r\nDTEND:20260610T130000\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:utc\r\nDTSTART:20260610T080000Z\r\nDURATION:PT30M\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:defined\r\nDTSTART;TZID=Custom Eastern:20260610T090000\r\n"
        "DTEND;TZID=Custom Eastern:20260610T100000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:named\r\nDTSTART;TZID=Asia/Tokyo:20260610T180000\r\n"
        "DTEND;TZID=Asia/Tokyo:20260610T190000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:No UID\r\nDTSTART:20260610T150000Z\r\n"
        "URL:https://example.org/x\r\nLOCATION:Room 4\r\nDESCRIPTION:Bring slides\r\nGEO:52.52;13.40\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:nostart\r\nSUMMARY:Broken\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:cancelled\r\nSTATUS:CANCELLED\r\nDTSTART:20260610T100000Z\r\nEND:VEVENT\r\n");
    const QList<CalendarEvent> list = eventsIn(ics, at(2026, 6, 10, 0, 0), at(2026, 6, 18, 0, 0));
    // Looking events up by identifier frees the test from their order. Two events with the same
    // identifier would collapse into one and fail the count below.
    QHash<QString, CalendarEvent> byId;
    for (const CalendarEvent &e : list)
        byId.insert(e.identifier, e);
    ASSERT_EQ(byId.size(), 6) << "no start and cancelled are left out";

    // Used up before the next lookup: operator[] inserts a missing key, and that may rehash and
    // leave this reference dangling.
    const CalendarEvent &day = byId[QStringLiteral("allday")];
    EXPECT_TRUE(day.allDay);
    EXPECT_EQ(day.start, at(2026, 6, 10, 0, 0));
    // DTEND is exclusive for whole days: the event covers 10 and 11 June and ends at the midnight
    // that begins the 12th.
    EXPECT_EQ(day.end, at(2026, 6, 12, 0, 0));
    EXPECT_EQ(day.title, QStringLiteral("Holiday"));
    EXPECT_EQ(day.calendar, work);

    // Neither a Z nor a TZID, so noon is taken in the default zone.
    EXPECT_EQ(byId[QStringLiteral("floating")].start, at(2026, 6, 10, 12, 0));
    EXPECT_EQ(byId[QStringLiteral("utc")].start, at(2026, 6, 10, 10, 0));
    EXPECT_EQ(byId[QStringLiteral("utc")].end, at(2026, 6, 10, 10, 30));
    EXPECT_FALSE(byId[QStringLiteral("utc")].title.has_value());
    // Eastern daylight time, UTC-4, from the file's own definition.
    EXPECT_EQ(byId[QStringLiteral("defined")].start, at(2026, 6, 10, 13, 0, QTimeZone::utc()));
    // Tokyo is UTC+9 all year: 18:00 there is 09:00 UTC.
    EXPECT_EQ(byId[QStringLiteral("named")].start, at(2026, 6, 10, 9, 0, QTimeZone::utc()));

    const CalendarEvent &loose = byId[QStringLiteral("file-name")];
    EXPECT_EQ(loose.url, QUrl(QStringLiteral("https://example.org/x")));
    EXPECT_EQ(loose.location, QStringLiteral("Room 4"));
    EXPECT_EQ(loose.notes, QStringLiteral("Bring slides"));
    ASSERT_TRUE(loose.geo.has_value());
    EXPECT_DOUBLE_EQ(loose.geo->latitude, 52.52);
    EXPECT_EQ(loose.start, loose.end) << "no end and no duration: no length";
}

// The series would give 09:00 on 27, 28, 29 and 30 March within the window. EXDATE takes out the
// 28th, RDATE adds 17:00 on the 29th, and the second component, tied to the 30th by its
// RECURRENCE-ID, replaces that day's occurrence with one at 11:30.
TEST(IcsCalendar, RepetitionsWithExceptionsAndAMovedOccurrence)
{
    // Daily standup at 09:00 Berlin time across the change to summer time on 29 March.
    const QByteArray ics = calendar(
        "BEGIN:VEVENT\r\nUID:standup\r\nSUMMARY:Standup\r\nDTSTART;TZID=Europe/Berlin:20260320T090000\r\n"
        "DTEND;TZID=Europe/Berlin:20260320T091500\r\nRRULE:FREQ=DAILY\r\n"
        "EXDATE;TZID=Europe/Berlin:20260328T090000\r\nRDATE;TZID=Europe/Berlin:20260329T170000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:standup\r\nRECURRENCE-ID;TZID=Europe/Berlin:20260330T090000\r\n"
        "SUMMARY:Standup (moved)\r\nDTSTART;TZID=Europe/Berlin:20260330T113000\r\n"
        "DTEND;TZID=Europe/Berlin:20260330T114500\r\nEND:VEVENT\r\n");
    QList<CalendarEvent> list = eventsIn(ics, at(2026, 3, 27, 0, 0), at(2026, 3, 31, 0, 0));
    // The expected list is by start time; sorting keeps the test from depending on where added and
    // moved occurrences land in the result.
    std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.start < b.start; });
    QStringList got;
    for (const CalendarEvent &e : list)
        got << e.start.toString(QStringLiteral("dd HH:mm ")) + e.title.value_or(QString());
    // The 27th is at 08:00 UTC and the 29th at 07:00 UTC, yet both read 09:00: the rule repeats
    // the local time, not a span of 24 hours.
    EXPECT_EQ(got, (QStringList{QStringLiteral("27 09:00 Standup"), QStringLiteral("29 09:00 Standup"),
                                QStringLiteral("29 17:00 Standup"), QStringLiteral("30 11:30 Standup (moved)")}));
    // RDATE carries only a start, so its 15 minutes must come from the series; the moved
    // occurrence has an end of its own.
    for (const CalendarEvent &e : list)
        EXPECT_EQ(e.start.secsTo(e.end), 900);
}

// The three occurrences start on 1, 8 and 15 March and last three days. The first ends on the 4th,
// before the window; the second runs until the 11th and so reaches into it, and is reported with
// its true start instead of one clipped to the 9th.
TEST(IcsCalendar, AnOccurrenceStartedBeforeTheWindowIsKept)
{
    const QByteArray ics = calendar("BEGIN:VEVENT\r\nUID:trip\r\nDTSTART;VALUE=DATE:20260301\r\n"
                                    "DTEND;VALUE=DATE:20260304\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n");
    const QList<CalendarEvent> list = eventsIn(ics, at(2026, 3, 9, 0, 0), at(2026, 3, 17, 0, 0));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].start.date(), QDate(2026, 3, 8));
    EXPECT_EQ(list[1].start.date(), QDate(2026, 3, 15));
}

TEST(IcsCalendar, RunawayRepetitionsAreCut)
{
    const QByteArray secondly = calendar("BEGIN:VEVENT\r\nUID:tick\r\nDTSTART:20260610T080000Z\r\n"
                                         "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n");
    // From 10:00 on the 10th to the end of the window there are 655,200 seconds. An exact match
    // shows that the cap ended the list, which holds while maxOccurrences stays below that number.
    EXPECT_EQ(eventsIn(secondly, at(2026, 6, 10, 0, 0), at(2026, 6, 18, 0, 0)).size(), IcsCalendar::maxOccurrences);
    // The cap holds per event, however often a file repeats its component.
    EXPECT_EQ(eventsIn(calendar("BEGIN:VEVENT\r\nUID:tick\r\nDTSTART:20260610T080000Z\r\n"
                                "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:tick\r\nDTSTART:20260610T080000Z\r\n"
                                "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"),
                       at(2026, 6, 10, 0, 0), at(2026, 6, 18, 0, 0)).size(),
              IcsCalendar::maxOccurrences);
    // Counted repetitions from long ago cannot skip ahead; they give up instead of spinning.
    const QByteArray ancient = calendar("BEGIN:VEVENT\r\nUID:old\r\nDTSTART:19800101T000000Z\r\n"
                                        "RRULE:FREQ=MINUTELY;COUNT=100000000\r\nEND:VEVENT\r\n");
    const qint64 started = cpuMs();
    // A hundred thousand minutes reach only about 69 days past the start of 1980. The full count
    // spans some 190 years and would have filled the window, so an empty list means the search
    // gave up.
    EXPECT_TRUE(eventsIn(ancient, at(2026, 6, 10, 0, 0), at(2026, 6, 18, 0, 0)).isEmpty());
    // The cap's hundred thousand steps take 2-6 s of CPU in the sanitizer build (more while
    // other threads share the core); stepping through the whole count would take a thousand
    // times that.
    EXPECT_LT(cpuMs() - started, 30000);
}

// The start is Berlin local time in the form 20260610T083000. There is no end, as only starts are
// compared.
QByteArray repeating(const QByteArray &start, const QByteArray &rule)
{
    return calendar("BEGIN:VEVENT\r\nUID:r\r\nDTSTART;TZID=Europe/Berlin:" + start + "\r\nRRULE:" + rule
                    + "\r\nEND:VEVENT\r\n");
}

// Keeps the order in which events are returned, so the tables pin that too. The year is not in the
// text, so a window should stay within one year.
QStringList startsIn(const QByteArray &ics, const QDateTime &from, const QDateTime &to)
{
    QStringList starts;
    for (const CalendarEvent &e : eventsIn(ics, from, to))
        starts.append(e.start.toTimeZone(berlin).toString(QStringLiteral("MM-dd hh:mm:ss")));
    return starts;
}

// Rules by the hour, minute or second: steps, fanned-out parts, limits, counts and ends.
TEST(IcsCalendar, RepetitionsWithinADay)
{
    // In the first row, eight steps of five hours lead from 08:30 on the 10th to 00:30 on the
    // 12th: the phase comes from the start, not from midnight or the window. In the second, steps
    // of 20 minutes from 08:10 keep falling on :10, :30 and :50, and BYHOUR and BYDAY let through
    // only those at 9 and 10 on Monday the 15th.
    const struct
    {
        // A start that its own rule does not match is neither returned nor counted: with
        // BYMINUTE=0,30 and a start at 08:15, the five counted ones begin at 08:30. BYSETPOS=-1
        // keeps the last of the two seconds in a minute, :20. UNTIL is inclusive: 08:01:00Z is
        // 10:01:00 in Berlin, the last start listed.
        const char *start, *rule;
        // Occurrences before the window still use up COUNT. In the last row the twelfth days of
        // June 2025 to May 2026 hold 43 of the 45, so 06:00 and 13:00 are the last two and 20:00
        // is cut off.
        QDateTime from, to;
        QStringList starts;
    } cases[] = {
        {"20260610T083000", "FREQ=HOURLY;INTERVAL=5", at(2026, 6, 12, 0, 0), at(2026, 6, 12, 12, 0),
         {"06-12 00:30:00", "06-12 05:30:00", "06-12 10:30:00"}},
        {"20260608T081000", "FREQ=MINUTELY;INTERVAL=20;BYHOUR=9,10;BYDAY=MO", at(2026, 6, 14, 0, 0), at(2026, 6, 16, 0, 0),
         {"06-15 09:10:00", "06-15 09:30:00", "06-15 09:50:00", "06-15 10:10:00", "06-15 10:30:00", "06-15 10:50:00"}},
        {"20260610T081500", "FREQ=HOURLY;BYMINUTE=0,30;COUNT=5", at(2026, 6, 10, 0, 0), at(2026, 6, 11, 0, 0),
         {"06-10 08:30:00", "06-10 09:00:00", "06-10 09:30:00", "06-10 10:00:00", "06-10 10:30:00"}},
        {"20260610T100000", "FREQ=SECONDLY;INTERVAL=30;UNTIL=20260610T080100Z", at(2026, 6, 10, 0, 0), at(2026, 6, 11, 0, 0),
         {"06-10 10:00:00", "06-10 10:00:30", "06-10 10:01:00"}},
        {"20260610T080000", "FREQ=MINUTELY;BYSECOND=10,20;BYSETPOS=-1;COUNT=2", at(2026, 6, 10, 0, 0), at(2026, 6, 11, 0, 0),
         {"06-10 08:00:20", "06-10 08:01:20"}},
        // Counted from a start long before the window.
        {"20250610T080000", "FREQ=HOURLY;INTERVAL=7;BYMONTHDAY=12;COUNT=45", at(2026, 6, 12, 0, 0), at(2026, 6, 13, 0, 0),
         {"06-12 06:00:00", "06-12 13:00:00"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(startsIn(repeating(c.start, c.rule), c.from, c.to), c.starts) << c.rule;
}

// Rules that never or seldom fire end at once instead of searching centuries ahead, and a
// seldom one is still found.
TEST(IcsCalendar, RulesThatNeverFireEndAtOnce)
{
    // The impossible rules ask for 30 February, the 31st of months with 30 days, second 60, or the
    // 30th day from the end of February. The window lies around 29 February 2028, the first one
    // after the start in 2026, so the last two rules must look more than two years ahead to find
    // it.
    const struct
    {
        const char *rule;
        QStringList starts;
    } cases[] = {
        {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", {}},
        {"FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30;COUNT=5", {}},
        {"FREQ=HOURLY;BYMONTHDAY=31;BYMONTH=4,6,9,11", {}},
        {"FREQ=SECONDLY;BYSECOND=60", {}},
        {"FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30", {}},
        {"FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=-30", {}},
        {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29;BYHOUR=9;BYMINUTE=0;BYSECOND=0", {"02-29 09:00:00"}},
        {"FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29", {"02-29 09:00:00"}},
    };
    for (const auto &c : cases) {
        // Taken anew for each rule, so that the rule named in a failure is the one that was slow.
        const qint64 started = cpuMs();
        EXPECT_EQ(startsIn(repeating("20260101T090000", c.rule), at(2028, 2, 26, 0, 0), at(2028, 3, 4, 0, 0)), c.starts)
            << c.rule;
        EXPECT_LT(cpuMs() - started, 500) << c.rule;
    }
}

// As other programs export: lines folded mid-word, commas, semicolons, backslashes and line breaks
// escaped, a meeting link followed by a line break, a cancelled event, today's occurrence
// excluded, floating times, a DURATION, tasks due on a day and at a time, one completed.
TEST(IcsCalendar, TextAsOtherProgramsWriteIt)
{
    // C++ escaping comes on top of the file's: two backslashes here are one in the file. The link
    // is folded after "abc-def"; unfolding drops the line break and the one space after it, which
    // gives "abc-defg-hij".
    const QByteArray ics = calendar(
        "BEGIN:VEVENT\r\nUID:review\r\nDTSTART:20260610T090000Z\r\nDURATION:PT30M\r\n"
        "SUMMARY:Review\\, part 2\\; draft \\\\ final\r\nLOCATION:Room 4\\, Pier\r\n"
        "DESCRIPTION:Join with Google Meet: https://meet.google.com/abc-def\r\n g-hij\\nJoin by phone: +1 555\\n\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:gone\r\nSTATUS:CANCELLED\r\nSUMMARY:Gone\r\nDTSTART:20260610T100000Z\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:daily\r\nSUMMARY:Standup\r\nDTSTART:20260608T093000\r\nDTEND:20260608T094500\r\n"
        "RRULE:FREQ=DAILY\r\nEXDATE:20260610T093000\r\nEND:VEVENT\r\n"
        "BEGIN:VTODO\r\nUID:day\r\nSUMMARY:Buy rope\\, tar\r\nDUE;VALUE=DATE:20260610\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:timed\r\nSUMMARY:Call\\nharbour\r\nDUE:20260610T170000Z\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:done\r\nSUMMARY:Done\r\nSTATUS:COMPLETED\r\nCOMPLETED:20260609T100000Z\r\nEND:VTODO\r\n");
    const QList<CalendarEvent> list = eventsIn(ics, at(2026, 6, 10, 0, 0), at(2026, 6, 11, 0, 0));
    ASSERT_EQ(list.size(), 1) << "cancelled and today's excluded occurrence are left out";
    const CalendarEvent &e = list.first();
    EXPECT_EQ(e.title, QStringLiteral("Review, part 2; draft \\ final"));
    EXPECT_EQ(e.location, QStringLiteral("Room 4, Pier"));
    EXPECT_EQ(e.notes, QStringLiteral("Join with Google Meet: https://meet.google.com/abc-defg-hij\nJoin by phone: +1 555\n"));
    EXPECT_EQ(e.end, at(2026, 6, 10, 11, 30));
    // Rests on both steps before it: unfolding must join the link, and the unescaped line break
    // must end it before "Join by phone".
    EXPECT_EQ(MeetingLink::find(e), QUrl(QStringLiteral("https://meet.google.com/abc-defg-hij")));
    // EXDATE removes only the 10th; the series goes on the next day.
    EXPECT_EQ(eventsIn(ics, at(2026, 6, 11, 0, 0), at(2026, 6, 12, 0, 0)).first().start, at(2026, 6, 11, 9, 30));

    QHash<QString, Reminder> tasks;
    for (const Reminder &r : IcsCalendar::openTasks(ics, QStringLiteral("f"), work, berlin))
        tasks.insert(r.identifier, r);
    ASSERT_EQ(tasks.size(), 2) << "the completed task is left out";
    EXPECT_EQ(tasks[QStringLiteral("day")].title, QStringLiteral("Buy rope, tar"));
    EXPECT_EQ(tasks[QStringLiteral("day")].dueDate, QDate(2026, 6, 10));
    EXPECT_FALSE(tasks[QStringLiteral("day")].dueTime);
    EXPECT_EQ(tasks[QStringLiteral("timed")].title, QStringLiteral("Call\nharbour"));
    // 17:00 UTC is 19:00 in Berlin.
    EXPECT_EQ(tasks[QStringLiteral("timed")].dueTime, QTime(19, 0));
}

TEST(IcsCalendar, BadInputGivesNothing)
{
    const QDateTime from = at(2026, 6, 10, 0, 0);
    const QDateTime to = at(2026, 6, 18, 0, 0);
    // Readable as a whole, and its event lies inside the window, so nothing but the cut makes it
    // come out empty. Half of its 124 bytes ends right after "BEGIN:VEVENT", before any property.
    const QByteArray whole = calendar("BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260610T080000Z\r\nEND:VEVENT\r\n");
    // The last entry is a single byte over the size limit.
    for (const QByteArray &bad : {QByteArray(), QByteArray("garbage\x01\x02"), whole.left(whole.size() / 2),
                                  QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2026-06-10\r\n"),
                                  QByteArray(IcsCalendar::maxFileSize + 1, 'x')}) {
        EXPECT_TRUE(eventsIn(bad, from, to).isEmpty());
        EXPECT_TRUE(IcsCalendar::openTasks(bad, QStringLiteral("f"), work, berlin).isEmpty());
    }
}

TEST(IcsCalendar, TextWithoutATerminatorIsReadWithinItsBytes)
{
    // Bytes handed over as a view into a larger buffer, with no NUL after them, are read only up
    // to their size: the view ends inside the identifier, so "rent" must not be read.
    const QByteArray whole = calendar("BEGIN:VTODO\r\nUID:rent\r\nSUMMARY:Pay rent\r\nEND:VTODO\r\n");
    // "UID:rent" has eight bytes, so seven end the view after "ren" while the "t" still follows in
    // memory. fromRawData does not copy: whole must outlive view.
    const QByteArray view = QByteArray::fromRawData(whole.constData(), whole.indexOf("UID:rent") + 7);
    for (const Reminder &task : IcsCalendar::openTasks(view, QStringLiteral("f"), work, berlin))
        EXPECT_NE(task.identifier, QStringLiteral("rent"));
}

// Six tasks, three of them open. A task with no STATUS is open; STATUS:COMPLETED, a COMPLETED date
// alone, or STATUS:CANCELLED each close it. The indexes below also pin the order of the file.
TEST(IcsCalendar, OpenTasksWithTheirDueDates)
{
    const QByteArray ics = calendar(
        "BEGIN:VTODO\r\nUID:day\r\nSUMMARY:Pay rent\r\nDUE;VALUE=DATE:20260701\r\nCREATED:20260601T100000Z\r\n"
        "END:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:time\r\nSUMMARY:Call\r\nDUE:20260701T143000Z\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:undated\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:done\r\nSTATUS:COMPLETED\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:done2\r\nCOMPLETED:20260601T100000Z\r\nEND:VTODO\r\n"
        "BEGIN:VTODO\r\nUID:dropped\r\nSTATUS:CANCELLED\r\nEND:VTODO\r\n");
    const QList<Reminder> tasks = IcsCalendar::openTasks(ics, QStringLiteral("f"), work, berlin);
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(tasks[0].identifier, QStringLiteral("day"));
    EXPECT_EQ(tasks[0].dueDate, QDate(2026, 7, 1));
    EXPECT_FALSE(tasks[0].dueTime.has_value());
    // 10:00 UTC in the file is 12:00 in Berlin; likewise the due time 14:30 UTC below becomes
    // 16:30.
    EXPECT_EQ(tasks[0].creationDate, at(2026, 6, 1, 12, 0));
    EXPECT_EQ(tasks[1].dueDate, QDate(2026, 7, 1));
    EXPECT_EQ(tasks[1].dueTime, QTime(16, 30));
    EXPECT_FALSE(tasks[2].title.has_value());
    EXPECT_FALSE(tasks[2].dueDate.has_value());
}

TEST(IcsCalendar, CompletingKeepsEverythingElse)
{
    const QByteArray ics = calendar("BEGIN:VTODO\r\nUID:t1\r\nSUMMARY:Water plants\r\nDESCRIPTION:Balcony too\r\n"
                                    "CATEGORIES:Home\r\nX-CUSTOM-FIELD:kept\r\nSTATUS:NEEDS-ACTION\r\n"
                                    "PERCENT-COMPLETE:20\r\nEND:VTODO\r\n");
    const QDateTime now(QDate(2026, 6, 10), QTime(8, 0), QTimeZone::utc());
    const std::optional<QByteArray> done = IcsCalendar::completedTask(ics, QStringLiteral("t1"), now);
    ASSERT_TRUE(done.has_value());
    for (const char *kept : {"SUMMARY:Water plants", "DESCRIPTION:Balcony too", "CATEGORIES:Home",
                             "X-CUSTOM-FIELD:kept", "STATUS:COMPLETED", "COMPLETED:20260610T080000Z",
                             "PERCENT-COMPLETE:100"})
        EXPECT_TRUE(done->contains(kept)) << kept << "\n" << done->constData();
    // The old values must be replaced, not joined by a second STATUS or PERCENT-COMPLETE line.
    EXPECT_FALSE(done->contains("NEEDS-ACTION"));
    EXPECT_FALSE(done->contains("PERCENT-COMPLETE:20"));
    EXPECT_TRUE(IcsCalendar::openTasks(*done, QStringLiteral("f"), work, berlin).isEmpty());
    // An unknown UID gives no value at all, which a caller can tell from a rewritten file.
    EXPECT_FALSE(IcsCalendar::completedTask(ics, QStringLiteral("other"), now).has_value());

    // A completed copy of the same UID ahead of the open one: the open one is completed.
    const QByteArray twice = calendar("BEGIN:VTODO\r\nUID:t2\r\nSTATUS:COMPLETED\r\nEND:VTODO\r\n"
                                      "BEGIN:VTODO\r\nUID:t2\r\nSUMMARY:Again\r\nEND:VTODO\r\n");
    ASSERT_EQ(IcsCalendar::openTasks(twice, QStringLiteral("f"), work, berlin).size(), 1);
    const std::optional<QByteArray> second = IcsCalendar::completedTask(twice, QStringLiteral("t2"), now);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(IcsCalendar::openTasks(*second, QStringLiteral("f"), work, berlin).isEmpty());

    // A UID with a control character the writer drops: completing one task leaves the others'
    // identities as they were read.
    const QByteArray odd = calendar("BEGIN:VTODO\r\nUID:t3\r\nSUMMARY:One\r\nEND:VTODO\r\n"
                                    "BEGIN:VTODO\r\nUID:t3\b\r\nSUMMARY:Two\r\nEND:VTODO\r\n");
    // Read back instead of spelled out, so the test does not fix how the control character is
    // read, only that it stays the same.
    QStringList ids;
    for (const Reminder &r : IcsCalendar::openTasks(odd, QStringLiteral("f"), work, berlin))
        ids.append(r.identifier);
    ASSERT_EQ(ids.size(), 2);
    const std::optional<QByteArray> oddDone = IcsCalendar::completedTask(odd, ids[0], now);
    ASSERT_TRUE(oddDone.has_value());
    QStringList left;
    for (const Reminder &r : IcsCalendar::openTasks(*oddDone, QStringLiteral("f"), work, berlin))
        left.append(r.identifier);
    // The first task is gone and the second keeps the exact identifier it had, so a caller holding
    // it can still complete that task.
    EXPECT_EQ(left, ids.mid(1));

    // A new task must be a complete file that openTasks() can read. Its creation time equals now
    // as an instant, whatever zone it is held in.
    const QByteArray fresh = IcsCalendar::newTask(QStringLiteral("n1"), QStringLiteral("Buy milk"), now);
    const QList<Reminder> open = IcsCalendar::openTasks(fresh, QStringLiteral("f"), work, berlin);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].identifier, QStringLiteral("n1"));
    EXPECT_EQ(open[0].title, QStringLiteral("Buy milk"));
    EXPECT_EQ(open[0].creationDate, now);
}

} // namespace
