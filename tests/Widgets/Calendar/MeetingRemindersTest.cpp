/*
 * Runs MeetingReminders on a fake store, a fake notifier and a clock that stands still, then
 * checks the identifier, link and service name functions on tables. In the fixture, events go from
 * the store through the service's reload to check(), which posts to the notifier the tests look
 * into. The service and the reminders share the settings in CalendarPrefs::shared(), so SetUp
 * switches reminders on before it builds either. The table tests need none of this and call the
 * functions directly.
 */
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Support/ClockTicker.h"

#include <memory>

#include "Preferences.h"
#include "Support/Notifier.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Calendar/MeetingLink.h"
#include "Widgets/Calendar/MeetingReminders.h"
#include "fakes/FakeCalendarStore.h"
#include "fakes/FakeNotifier.h"
#include "harness/TempConfig.h"

namespace {

// The service, the reminders and the ticker all read this one instant, so distances such as 300 s
// are exact however long a test takes.
const QDateTime kNow(QDate(2026, 6, 10), QTime(10, 0), QTimeZone::utc());

// Fractions count down to the millisecond: 300.5 becomes 300,500 ms. A negative value gives an
// event that has already begun.
CalendarEvent startingIn(double seconds, const QString &id = QStringLiteral("uid-1"))
{
    CalendarEvent e;
    e.identifier = id;
    e.title = QStringLiteral("Standup");
    e.start = kNow.addMSecs(qint64(seconds * 1000));
    e.end = e.start.addSecs(1800);
    return e;
}

// The options hold plain pointers to members, so the order of declaration matters: members are
// destroyed in reverse, reminders first, then the service, then the ticker, notifier, store and
// preferences they point to. The temporary configuration comes first so that it is in place before
// the preferences are built.
class MeetingRemindersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CalendarPrefs::shared().setMeetingReminders(true);
        EventKitService::Options o;
        o.store = &store;
        o.prefs = prefs.get();
        o.settings = &CalendarPrefs::shared();
        o.now = [] { return kNow; };
        service = std::make_unique<EventKitService>(o);
        ASSERT_TRUE(store.settle());
        MeetingReminders::Options r;
        // A function rather than a pointer: the service is looked up when it is called for.
        r.service = [this] { return service.get(); };
        r.prefs = &CalendarPrefs::shared();
        r.notifier = &notifier;
        r.now = [] { return kNow; };
        r.ticker = &ticker;
        reminders = std::make_unique<MeetingReminders>(r);
    }
    // Replaces the stored events; it does not add to them. The store must settle before a test
    // calls check(), or the service might not have the new list yet. A failed ASSERT here leaves
    // only this function, and the calling test goes on.
    void show(const QList<CalendarEvent> &events)
    {
        store.storedEvents = events;
        service->reload();
        ASSERT_TRUE(store.settle());
    }

    TempConfig config;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(UserDefaults::standard());
    FakeCalendarStore store;
    FakeNotifier notifier;
    ClockTicker ticker{[] { return kNow; }};
    std::unique_ptr<EventKitService> service;
    std::unique_ptr<MeetingReminders> reminders;
};

// The span is open at now and closed at five minutes: 0 s and -60 s are out, 1 s and 300 s are in,
// 300.5 s and 301 s are out. The all-day event lies 60 s ahead and is still passed over.
TEST_F(MeetingRemindersTest, DueWithinFiveMinutesOnce)
{
    CalendarEvent allDay = startingIn(60, QStringLiteral("allday"));
    allDay.allDay = true;
    show({startingIn(0, QStringLiteral("now")), startingIn(1, QStringLiteral("one")),
          startingIn(300, QStringLiteral("edge")), startingIn(300.5, QStringLiteral("late")),
          startingIn(301, QStringLiteral("later")), startingIn(-60, QStringLiteral("past")), allDay});
    reminders->check();
    // Must add nothing: events already announced are remembered.
    reminders->check();
    QStringList ids;
    // Takes the part between the first two dashes, "one" from an identifier such as
    // "meeting-one-1700000000.0", which is why the identifiers in this test contain no dash.
    for (const auto &p : std::as_const(notifier.posts))
        ids << p.id.section(QLatin1Char('-'), 1, 1);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("one"), QStringLiteral("edge")}));
}

// A check while switched off must not mark the event as announced, or the reminder would be lost
// once the setting is back on.
TEST_F(MeetingRemindersTest, SwitchedOffNothingIsPostedOrRemembered)
{
    show({startingIn(100)});
    CalendarPrefs::shared().setMeetingReminders(false);
    reminders->check();
    EXPECT_TRUE(notifier.posts.isEmpty());
    EXPECT_TRUE(reminders->reminded().isEmpty());
    CalendarPrefs::shared().setMeetingReminders(true);
    reminders->check();
    EXPECT_EQ(notifier.posts.size(), 1);
}

// The check rides the shared minute tick, and only while reminders are on: no timer of its own.
TEST_F(MeetingRemindersTest, ChecksOnTheMinuteTickWhileSwitchedOn)
{
    // The event is in place before anything listens, so a post can come only from the tick further
    // down.
    show({startingIn(100)});
    CalendarPrefs::shared().setMeetingReminders(false);
    reminders->start();
    EXPECT_FALSE(reminders->isChecking());
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 0);

    // Changing the setting is enough to subscribe, with no second start(). Subscribing does not
    // itself run a check, hence no posts until the tick.
    CalendarPrefs::shared().setMeetingReminders(true);
    EXPECT_TRUE(reminders->isChecking());
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 1);
    EXPECT_TRUE(notifier.posts.isEmpty());
    ticker.wallClockMoved(); // every listened channel ticks now
    EXPECT_EQ(notifier.posts.size(), 1);

    CalendarPrefs::shared().setMeetingReminders(false);
    EXPECT_FALSE(reminders->isChecking());
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Minute), 0);
}

TEST_F(MeetingRemindersTest, TextsLinkAndCategory)
{
    CalendarEvent withLink = startingIn(120, QStringLiteral("call"));
    withLink.notes = QStringLiteral("Join: https://zoom.us/j/987654 thanks");
    // With neither identifier nor title, the post's identifier falls back to "event" and its title
    // to "Upcoming event".
    CalendarEvent untitled = startingIn(200, QString());
    untitled.title.reset();
    show({withLink, untitled});
    reminders->check();
    ASSERT_EQ(notifier.posts.size(), 2);
    const auto &call = notifier.posts[0];
    EXPECT_EQ(call.title, QStringLiteral("Standup"));
    // Only the words around the time are compared, not how the time is written.
    EXPECT_TRUE(call.body.startsWith(QStringLiteral("Starts at "))) << call.body.toStdString();
    EXPECT_TRUE(call.body.endsWith(QStringLiteral(" · Join on Zoom"))) << call.body.toStdString();
    EXPECT_EQ(call.url, QUrl(QStringLiteral("https://zoom.us/j/987654")));
    EXPECT_EQ(call.category, Notifier::meetingCategory);
    const auto &plain = notifier.posts[1];
    EXPECT_EQ(plain.title, QStringLiteral("Upcoming event"));
    // The dot separates the time from the join text, so it must go when there is no link; URL and
    // category stay empty with it.
    EXPECT_FALSE(plain.body.contains(QStringLiteral("·")));
    EXPECT_TRUE(plain.url.isEmpty());
    EXPECT_TRUE(plain.category.isEmpty());
    EXPECT_TRUE(plain.id.startsWith(QStringLiteral("meeting-event-")));
}

// Milliseconds become seconds with at least one decimal and no trailing zeros: 1700000000500 gives
// 1700000000.5, and a whole second still gets ".0".
TEST(MeetingReminderIdentifier, StartWrittenAsADecimalWithAFraction)
{
    struct Case
    {
        qint64 msecs;
        const char *expected;
    } cases[] = {
        {1700000000000, "meeting-u-1700000000.0"},
        {1700000000500, "meeting-u-1700000000.5"},
        {1700000000123, "meeting-u-1700000000.123"},
        {0, "meeting-u-0.0"},
    };
    for (const Case &c : cases) {
        CalendarEvent e;
        e.identifier = QStringLiteral("u");
        e.start = QDateTime::fromMSecsSinceEpoch(c.msecs, QTimeZone::utc());
        EXPECT_EQ(MeetingReminders::identifier(e).toStdString(), c.expected);
    }
    // Without an identifier, the title takes its place.
    CalendarEvent titled;
    titled.title = QStringLiteral("Lunch");
    titled.start = QDateTime::fromMSecsSinceEpoch(1700000000000, QTimeZone::utc());
    EXPECT_EQ(MeetingReminders::identifier(titled), QStringLiteral("meeting-Lunch-1700000000.0"));
}

// Candidates are tried in the order URL, location, notes. A link ends at white space, a quotation
// mark or ">", and keeps the spelling it was found in. On zoom.us a /j/ address counts as a
// meeting, while /webinar/ does not.
TEST(MeetingLink, FindsTheLinkInTheFirstCandidateThatHasOne)
{
    struct Case
    {
        QString url, location, notes;
        const char *expected; // empty: none
    } cases[] = {
        // The event's URL wins over location and notes.
        {QStringLiteral("https://teams.microsoft.com/l/meetup-join/abc"), QString(),
         QStringLiteral("https://zoom.us/j/1"), "https://teams.microsoft.com/l/meetup-join/abc"},
        {QString(), QStringLiteral("Room 3, https://meet.google.com/abc-defg-hij"), QString(),
         "https://meet.google.com/abc-defg-hij"},
        // A plain link, then after a space a meeting link ended by ">".
        {QString(), QString(), QStringLiteral("See https://example.org/agenda <https://us02web.zoom.us/j/123?pwd=x>"),
         "https://us02web.zoom.us/j/123?pwd=x"},
        // Leftmost match; the stem may sit inside a longer link.
        {QString(), QString(),
         QStringLiteral("https://safelinks.example.com/?url=https%3A%2F%2Fzoom.us/j/9 and https://zoom.us/j/8"),
         "https://safelinks.example.com/?url=https%3A%2F%2Fzoom.us/j/9"},
        {QString(), QString(), QStringLiteral("HTTPS://ZOOM.US/J/77"), "HTTPS://ZOOM.US/J/77"},
        {QString(), QString(), QStringLiteral("https://zoom.us/webinar/1"), ""},
        {QString(), QString(), QStringLiteral("\"https://acme.webex.com/meet/x\"'"), "https://acme.webex.com/meet/x"},
        {QString(), QString(), QStringLiteral("https://teams.live.com/meet/9"), "https://teams.live.com/meet/9"},
        {QString(), QString(), QStringLiteral("https://facetime.apple.com/join#v=1"), "https://facetime.apple.com/join#v=1"},
        // A match that is no valid URL is passed over: the next match, then the next candidate.
        {QString(), QStringLiteral("https://zoom.us/j/1%zz"), QStringLiteral("https://zoom.us/j/2"), "https://zoom.us/j/2"},
        {QString(), QString(), QStringLiteral("https://zoom.us/j/1%zz or https://zoom.us/j/3"), "https://zoom.us/j/3"},
        // As web calendars export it: the link, a line break, the dial-in.
        {QString(), QString(), QStringLiteral("Join with Google Meet: https://meet.google.com/abc-defg-hij\nJoin by phone: +1 555"),
         "https://meet.google.com/abc-defg-hij"},
        {QString(), QString(), QStringLiteral("https://zoom.us/j/1%zz"), ""},
        {QString(), QString(), QStringLiteral("no link here"), ""},
    };
    // No link found and an empty expected text both become an empty QUrl, so one comparison covers
    // both outcomes.
    for (const Case &c : cases) {
        CalendarEvent e;
        e.url = QUrl(c.url);
        // An empty text in the table leaves the field unset, as in an event that has no location;
        // the notes are treated alike.
        if (!c.location.isEmpty())
            e.location = c.location;
        if (!c.notes.isEmpty())
            e.notes = c.notes;
        // Compared as URLs: scheme and host are case-blind.
        const std::optional<QUrl> found = MeetingLink::find(e);
        EXPECT_EQ(found.value_or(QUrl()), QUrl(QString::fromLatin1(c.expected))) << (c.url + c.location + c.notes).toStdString();
    }
}

// The name is found inside the host, and Zoom comes before Teams: "zoomteams.example.com" contains
// both and gives "Zoom". A mailto address has no host and so no name.
TEST(MeetingLink, ServiceNames)
{
    struct Case
    {
        const char *url, *name, *join;
    } cases[] = {
        {"https://us02web.zoom.us/j/1", "Zoom", "Join on Zoom"},
        {"https://meet.google.com/x", "Google Meet", "Join on Google Meet"},
        {"https://teams.microsoft.com/l/meetup-join/x", "Teams", "Join on Teams"},
        {"https://acme.webex.com/x", "Webex", "Join on Webex"},
        {"https://facetime.apple.com/join", "FaceTime", "Join on FaceTime"},
        {"https://zoomteams.example.com/x", "Zoom", "Join on Zoom"},
        // A service without a name gets a whole sentence, not a fallback phrase slotted in.
        {"https://example.org/x", "", "Join the meeting"},
        {"mailto:a@b.c", "", "Join the meeting"},
    };
    for (const Case &c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(MeetingLink::serviceName(url).toStdString(), c.name);
        EXPECT_EQ(MeetingLink::joinText(url).toStdString(), c.join);
    }
}

} // namespace
