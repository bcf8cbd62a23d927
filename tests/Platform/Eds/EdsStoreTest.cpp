/*
 * Runs the calendar store against a real calendar server on a private bus. Seed plays the other
 * program: it writes events and tasks through the client library, and the store under test has to
 * read, change and follow them. Answers arrive through callbacks, so the tests run the event loop
 * until an optional is filled or a time limit passes. The second fixture starts and stops the
 * server by hand and checks that the automatic choice moves between the server and a folder of
 * calendar files.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Eds/EdsClientHeaders.h"
#include "Platform/CalendarBackends.h"
#include "Platform/EdsCalendarStore.h"
#include "Platform/FolderCalendarStore.h"
#include "harness/DataServerBus.h"

// For this whole program: glib and the calendar server's libraries keep no frame pointers, so
// only the slow unwinder reaches the function that their leak suppression names.
extern "C" const char *__asan_default_options()
{
    // The sanitizer's runtime calls this function by name at start-up to get its default options.
    // The slow unwinder runs on each allocation, which costs time but gives complete stacks.
    return "detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=1:fast_unwind_on_malloc=0";
}

namespace {

using Authorization = CalendarStore::Authorization;
using EntityType = CalendarStore::EntityType;

QByteArray utc(const QDateTime &t)
{
    // The quoted Z is plain text to the formatter, so without the conversion a local time would be
    // labelled as UTC.
    return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

// A real calendar server on a bus of its own (see DataServerBus).
class EdsStoreTest : public ::testing::Test
{
protected:
    // The server lives for the whole suite, so events and tasks seeded by one test are still there
    // when the next one reads.
    static void SetUpTestSuite() { server = new DataServerBus; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->bus().isUp()) << server->bus().error().toStdString();
        ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.gnome.evolution.dataserver.Sources5.service")))
            << "evolution-data-server is not installed (scripts/setup.sh installs it)";
    }

    // Seeds through the client library, as a calendar program would.
    struct Seed
    {
        // These three are references the seed owns and its destructor releases. When open fails
        // part way, some of them remain null.
        ESourceRegistry *registry = nullptr;
        ECalClient *events = nullptr;
        ECalClient *tasks = nullptr;
        QString calendarUid, taskListUid;

        bool open()
        {
            GError *error = nullptr;
            registry = e_source_registry_new_sync(nullptr, &error);
            if (!registry)
                return fail(error);
            ESource *calendar = e_source_registry_ref_builtin_calendar(registry);
            ESource *taskList = e_source_registry_ref_builtin_task_list(registry);
            calendarUid = QString::fromUtf8(e_source_get_uid(calendar));
            taskListUid = QString::fromUtf8(e_source_get_uid(taskList));
            // The colour is written to the server before a store connects, and the first test
            // expects to read the same value back from the calendar and its events.
            e_source_selectable_set_color(
                E_SOURCE_SELECTABLE(e_source_get_extension(calendar, E_SOURCE_EXTENSION_CALENDAR)), "#3366ff");
            // The result is kept until the end instead of returning here, so that the two sources
            // are released on failure too.
            const bool written = e_source_write_sync(calendar, nullptr, &error);
            // Both at once: each connection waits its second for the server to report in.
            struct Connecting
            {
                EClient *client = nullptr;
                // Tells a connection that failed, which also leaves client null, from one that is
                // still pending.
                bool done = false;
            } forEvents, forTasks;
            // Captures nothing, so that it converts to the plain C callback type; the place for
            // the result comes in through data.
            const auto finished = [](GObject *, GAsyncResult *result, gpointer data) {
                auto *c = static_cast<Connecting *>(data);
                c->client = e_cal_client_connect_finish(result, nullptr);
                c->done = true;
            };
            e_cal_client_connect(calendar, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, 1, nullptr, finished, &forEvents);
            e_cal_client_connect(taskList, E_CAL_CLIENT_SOURCE_TYPE_TASKS, 1, nullptr, finished, &forTasks);
            // The callbacks are delivered by the event loop that this wait runs, and the clients
            // can be read only after both have come.
            QTest::qWaitFor([&] { return forEvents.done && forTasks.done; }, 10000);
            events = forEvents.client ? E_CAL_CLIENT(forEvents.client) : nullptr;
            tasks = forTasks.client ? E_CAL_CLIENT(forTasks.client) : nullptr;
            g_object_unref(calendar);
            g_object_unref(taskList);
            // A failed connection leaves error null, because the callback does not ask for the
            // reason. fail copes with that and just returns false.
            return written && events && tasks ? true : fail(error);
        }
        bool create(ECalClient *client, const QByteArray &ics)
        {
            ICalComponent *c = i_cal_component_new_from_string(ics.constData());
            gchar *uid = nullptr;
            GError *error = nullptr;
            // Text that does not parse gives no component, so that is tested before the call. The
            // server hands back a uid that has to be freed, even though the seeded texts bring
            // their own.
            const bool ok = c && e_cal_client_create_object_sync(client, c, E_CAL_OPERATION_FLAG_NONE, &uid,
                                                                 nullptr, &error);
            g_free(uid);
            if (c)
                g_object_unref(c);
            return ok ? true : fail(error);
        }
        // Adds the message to the test's failures if there is one, releases the error and returns
        // false, so callers can end with it directly.
        bool fail(GError *error)
        {
            if (error)
                ADD_FAILURE() << error->message;
            g_clear_error(&error);
            return false;
        }
        ~Seed()
        {
            // The clients go before the registry. After a failed open the pointers may be null,
            // which the casts pass through and the check skips.
            for (GObject *o : {G_OBJECT(events), G_OBJECT(tasks), G_OBJECT(registry)}) {
                if (o)
                    g_object_unref(o);
            }
        }
    };

    static DataServerBus *server;
};

DataServerBus *EdsStoreTest::server = nullptr;

TEST_F(EdsStoreTest, ReadsAddsCompletesAndFollowsTheServer)
{
    Seed seed;
    ASSERT_TRUE(seed.open());
    // Noon UTC tomorrow, and the same hour on the two days after it, lie inside the eight-day
    // window read below, whatever the local time zone.
    const QDateTime tomorrowNoon(QDate::currentDate().addDays(1), QTime(12, 0), QTimeZone::utc());
    ASSERT_TRUE(seed.create(seed.events, "BEGIN:VEVENT\r\nUID:standup\r\nSUMMARY:Standup\r\nDTSTART:"
                                             + utc(tomorrowNoon) + "\r\nDTEND:" + utc(tomorrowNoon.addSecs(900))
                                             + "\r\nRRULE:FREQ=DAILY;COUNT=3\r\nLOCATION:https://zoom.us/j/5\r\n"
                                               "END:VEVENT\r\n"));
    // The due value is a date without a time, which has to come back as a due date and no due
    // time. X-KEEP is a property of no meaning to the store, there to show later that completing
    // the task leaves the rest of it alone.
    ASSERT_TRUE(seed.create(seed.tasks, "BEGIN:VTODO\r\nUID:rent\r\nSUMMARY:Pay rent\r\nDUE;VALUE=DATE:"
                                            + tomorrowNoon.date().toString(QStringLiteral("yyyyMMdd")).toLatin1()
                                            + "\r\nX-KEEP:1\r\nEND:VTODO\r\n"));
    // Completed from the start, so it must stay out of the incomplete reminders; that is why one
    // task is expected below and not two.
    ASSERT_TRUE(seed.create(seed.tasks, "BEGIN:VTODO\r\nUID:old\r\nSUMMARY:Done already\r\nSTATUS:COMPLETED\r\n"
                                            "COMPLETED:20260101T000000Z\r\nEND:VTODO\r\n"));

    EdsCalendarStore::Limits limits;
    limits.registryMs = 5000;
    limits.callMs = 5000;
    limits.settleMs = 100;
    EdsCalendarStore store(limits);
    // The store connects in the background, so its status is still open right after construction
    // and turns to granted only once the event loop has run.
    EXPECT_EQ(store.authorizationStatus(EntityType::event), Authorization::notDetermined);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.authorizationStatus(EntityType::event) == Authorization::granted; },
                                5000));

    const auto calendar = store.calendar(seed.calendarUid);
    ASSERT_TRUE(calendar.has_value());
    EXPECT_EQ(calendar->color, QColor("#3366ff"));
    EXPECT_TRUE(store.defaultCalendarForNewReminders().has_value());

    const QDateTime from = QDate::currentDate().startOfDay();
    // An optional, so that an answer with an empty list differs from no answer yet.
    std::optional<QList<CalendarEvent>> events;
    store.fetchEvents(from, from.addDays(8), [&](QList<CalendarEvent> list) { events = list; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.has_value(); }, 6000));
    // The server holds one event, but its rule repeats it daily with COUNT=3, and each occurrence
    // arrives as an event of its own with the same identifier.
    ASSERT_EQ(events->size(), 3);
    for (const CalendarEvent &e : *events) {
        EXPECT_EQ(e.identifier, QStringLiteral("standup"));
        EXPECT_EQ(e.location, QStringLiteral("https://zoom.us/j/5"));
        EXPECT_EQ(e.start.secsTo(e.end), 900);
        EXPECT_EQ(e.calendar.color, QColor("#3366ff"));
    }
    QList<QDateTime> starts;
    for (const CalendarEvent &e : *events)
        starts << e.start;
    // The answer's order is not relied on, so the starts are sorted before the first and last are
    // compared.
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts.first(), tomorrowNoon);
    // COUNT includes the first occurrence, so the third falls two days after it, not three.
    EXPECT_EQ(starts.last(), tomorrowNoon.addDays(2));

    // Another program adds an event; the server reports it in batches, so the tasks are
    // checked while the report is on its way.
    QSignalSpy changed(&store, &CalendarStore::changed);
    ASSERT_TRUE(seed.create(seed.events, "BEGIN:VEVENT\r\nUID:lunch\r\nSUMMARY:Lunch\r\nDTSTART:"
                                             + utc(tomorrowNoon.addSecs(3600)) + "\r\nEND:VEVENT\r\n"));

    auto openTasks = [&] {
        std::optional<QList<Reminder>> got;
        store.fetchIncompleteReminders(std::nullopt, [&](QList<Reminder> list) { got = list; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 6000));
        // Without an answer this gives an empty list, so the caller's size check fails instead of
        // an empty optional being read.
        return got.value_or(QList<Reminder>());
    };
    QList<Reminder> tasks = openTasks();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].title, QStringLiteral("Pay rent"));
    EXPECT_EQ(tasks[0].dueDate, tomorrowNoon.date());
    EXPECT_FALSE(tasks[0].dueTime.has_value());

    std::optional<bool> added, completed;
    store.saveNewReminder(QStringLiteral("Call mum"), seed.taskListUid, [&](bool ok) { added = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }, 6000));
    EXPECT_TRUE(*added);
    store.completeReminder(tasks[0], [&](bool ok) { completed = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.has_value(); }, 6000));
    EXPECT_TRUE(*completed);
    // Asks again after both changes. The count is one as before, but the rent task has left the
    // list and the new one has joined it, so the title is what proves the change.
    tasks = openTasks();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].title, QStringLiteral("Call mum"));

    // The completed task kept what else it had.
    ICalComponent *rent = nullptr;
    // Reads the task through the seed's own client and not the store, so the checks see what the
    // server really keeps.
    ASSERT_TRUE(e_cal_client_get_object_sync(seed.tasks, "rent", nullptr, &rent, nullptr, nullptr));
    gchar *text = i_cal_component_as_ical_string(rent);
    // Takes a copy, so the C string can be freed before the checks run.
    const QByteArray stored(text);
    g_free(text);
    g_object_unref(rent);
    EXPECT_TRUE(stored.contains("X-KEEP:1")) << stored.constData();
    EXPECT_TRUE(stored.contains("STATUS:COMPLETED"));
    EXPECT_TRUE(stored.contains("PERCENT-COMPLETE:100"));

    // A list the server does not have is refused without a call.
    std::optional<bool> refused;
    store.saveNewReminder(QStringLiteral("x"), QStringLiteral("no-such-list"), [&](bool ok) { refused = ok; });
    // The 2 s allowed here are shorter than the store's 5 s for a call, so a refusal that came
    // from a call running out of time would not pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }, 2000));
    EXPECT_FALSE(*refused);

    // The signal may have come during the task checks already, so the spy's count is polled
    // instead of waiting for another one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }, 5000));
    events.reset();
    store.fetchEvents(from, from.addDays(8), [&](QList<CalendarEvent> list) { events = list; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.has_value(); }, 6000));
    // The three standup occurrences plus the lunch event.
    EXPECT_EQ(events->size(), 4);
}

} // namespace

namespace {

// The server hands out a rule that never fires and one that never ends: both are expanded with
// the bounds a file's rules get, and the read answers with the window's occurrences long before
// the store's own time limit would end it.
TEST_F(EdsStoreTest, RulesThatNeverFireOrNeverEndAreReadWithinABound)
{
    Seed seed;
    ASSERT_TRUE(seed.open());
    const QDateTime start(QDate::currentDate().addDays(1), QTime(9, 0), QTimeZone::utc());
    const QByteArray dtstart = "DTSTART:" + utc(start) + "\r\nDTEND:" + utc(start.addSecs(600)) + "\r\n";
    // February has no 30th, so stepping second by second would search on without ever finding an
    // occurrence.
    ASSERT_TRUE(seed.create(seed.events, "BEGIN:VEVENT\r\nUID:never-fires\r\nSUMMARY:Leap second\r\n" + dtstart
                                             + "RRULE:FREQ=SECONDLY;BYMONTHDAY=30;BYMONTH=2\r\nEND:VEVENT\r\n"));
    // With neither COUNT nor UNTIL, only the window read below puts an end to this rule.
    ASSERT_TRUE(seed.create(seed.events, "BEGIN:VEVENT\r\nUID:daily\r\nSUMMARY:Stretch\r\n" + dtstart
                                             + "RRULE:FREQ=DAILY\r\nEND:VEVENT\r\n"));

    EdsCalendarStore::Limits limits;
    // A read that ran until this limit would take 20 s and miss the 10 s bound checked below.
    limits.callMs = 20000;
    EdsCalendarStore store(limits);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.authorizationStatus(EntityType::event) == Authorization::granted; },
                                5000));
    QElapsedTimer clock;
    clock.start();
    std::optional<QList<CalendarEvent>> events;
    // The window starts at midnight UTC and the rule fires at 09:00 UTC from the next day on. Days
    // one to seven of the eight therefore hold an occurrence, which makes the seven expected
    // below.
    const QDateTime from = QDate::currentDate().startOfDay(QTimeZone::utc());
    store.fetchEvents(from, from.addDays(8), [&](QList<CalendarEvent> list) { events = list; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.has_value(); }, 25000));
    // Connecting included; a read held up by either rule ends only at the limit, 21 s.
    EXPECT_LT(clock.elapsed(), 10000);
    QList<QDateTime> daily;
    for (const CalendarEvent &e : *events) {
        EXPECT_NE(e.identifier, QStringLiteral("never-fires"));
        // The suite's server may still hold events of the test before, so others than these two
        // are passed over without a check.
        if (e.identifier == QStringLiteral("daily"))
            daily << e.start;
    }
    std::sort(daily.begin(), daily.end());
    ASSERT_EQ(daily.size(), 7);
    EXPECT_EQ(daily.first(), start);
}

// A desktop whose calendar server is not running, or comes and goes: the registry the client
// library makes regardless is not taken for the server.
class EdsServerComesAndGoes : public ::testing::Test
{
protected:
    // Started by hand, the bus comes up without the calendar registry, which runs only after a
    // test calls startRegistry.
    static void SetUpTestSuite() { server = new DataServerBus(DataServerBus::Start::byHand); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->bus().isUp()) << server->bus().error().toStdString();
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("standup.ics")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Lies inside the three days that servesFromServer reads, in any time zone.
        const QDateTime noon(QDate::currentDate().addDays(1), QTime(12, 0), QTimeZone::utc());
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:folder-standup\r\nSUMMARY:From the folder\r\n"
                   "DTSTART:" + utc(noon) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    void TearDown() override
    {
        // The backends go first, while the bus and folder they use still exist. Stopping the
        // registry afterwards gives the next test a bus without a server again.
        chosen.reset();
        server->stopRegistry();
    }

    // The choice "auto" between the server and the folder, as the bar makes it.
    void choose()
    {
        EdsCalendarStore::Limits limits;
        limits.registryMs = 5000;
        limits.callMs = 3000;
        limits.settleMs = 50;
        // Both stores are passed as factories, so either can be made after choose has returned.
        // The limits are therefore captured by value, and the folder's factory needs the fixture
        // itself to be alive.
        chosen = std::make_unique<CalendarBackends>(
            CalendarBackends::Choice::automatic, [limits] { return std::make_unique<EdsCalendarStore>(limits); },
            [this] { return std::make_unique<FolderCalendarStore>(folder.path(), nullptr, 50); });
    }
    // Whether the bar's calendars are the server's (its built-in calendar) or the folder's (its
    // one event), once settled.
    bool servesFromServer(bool server)
    {
        // A change of server takes time to show, so the whole question is asked again until it
        // holds. Each round goes from the status to the calendars to the events, and a mismatch at
        // any step ends that round.
        return QTest::qWaitFor(
            [&] {
                if (chosen->authorizationStatus(EntityType::event) != Authorization::granted)
                    return false;
                const bool listsServer = chosen->calendar(QStringLiteral("system-calendar")).has_value();
                if (listsServer != server)
                    return false;
                std::optional<QList<CalendarEvent>> events;
                const QDateTime from = QDate::currentDate().startOfDay();
                chosen->fetchEvents(from, from.addDays(3), [&](QList<CalendarEvent> l) { events = l; });
                // The events come through the event loop too, so this wait runs inside the outer
                // one. No answer in time counts as not settled yet.
                if (!QTest::qWaitFor([&] { return events.has_value(); }, 5000))
                    return false;
                const bool fromFolder = std::any_of(events->begin(), events->end(), [](const CalendarEvent &e) {
                    return e.identifier == QStringLiteral("folder-standup");
                });
                // The folder's event has to be there exactly when the server is not in use.
                // Together with the calendar check, this rules out calendars from one source and
                // events from the other.
                return fromFolder != server;
            },
            15000);
    }

    // Declared before chosen and so destroyed after it, which keeps the files in place for as long
    // as a store may read them.
    QTemporaryDir folder;
    std::unique_ptr<CalendarBackends> chosen;
    static DataServerBus *server;
};

DataServerBus *EdsServerComesAndGoes::server = nullptr;

TEST_F(EdsServerComesAndGoes, NoServerMeansTheFolderUntilOneStarts)
{
    choose();
    EXPECT_TRUE(servesFromServer(false));
    // choose is not called again, so the object that settled on the folder has to notice the
    // server by itself.
    ASSERT_TRUE(server->startRegistry());
    EXPECT_TRUE(servesFromServer(true));
}

TEST_F(EdsServerComesAndGoes, ARunningServerIsUsedUntilItStops)
{
    ASSERT_TRUE(server->startRegistry());
    choose();
    EXPECT_TRUE(servesFromServer(true));
    // The reverse direction: the same object has to give up the server it was using and fall back
    // to the folder.
    server->stopRegistry();
    EXPECT_TRUE(servesFromServer(false));
}

} // namespace
