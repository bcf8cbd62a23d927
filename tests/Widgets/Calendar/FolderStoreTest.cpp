/*
 * Tests the calendar store that reads a folder of .ics files, using real files in a temporary
 * directory. Each direct subfolder is one calendar or reminder list, with the folder's name as its
 * identifier. A test writes its files, then opens the store, which scans the folder and reports
 * its access state. Fetches, saves and access requests answer later through callbacks, so the
 * helpers run the event loop until the answer is there and hand it back as a plain value.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <ctime>

#include <gtest/gtest.h>

#include "Platform/FolderCalendarStore.h"
#include "Platform/IcsCalendar.h"

namespace {

using Authorization = CalendarStore::Authorization;
using EntityType = CalendarStore::EntityType;

// Wraps one component in the smallest complete calendar. The body must end with its own line
// break, since END:VCALENDAR follows directly.
QByteArray calendar(const QByteArray &body)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// The UID also serves as the title. The first literal is turned into a QByteArray because two
// plain C strings cannot be joined with +.
QByteArray event(const char *uid, const char *start)
{
    return calendar(QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nSUMMARY:" + uid + "\r\nDTSTART:" + start
                    + "\r\nDURATION:PT1H\r\nEND:VEVENT\r\n");
}

// Extra properties go in just before END:VTODO, and each has to be a whole line ending in CRLF.
QByteArray task(const char *uid, const QByteArray &extra = {})
{
    return calendar(QByteArray("BEGIN:VTODO\r\nUID:") + uid + "\r\nSUMMARY:" + uid + "\r\n" + extra + "END:VTODO\r\n");
}

// A folder of calendars on disk and a store reading it.
class FolderStoreTest : public ::testing::Test
{
protected:
    // Creates missing parent folders, so naming a file is enough to make its calendar. An existing
    // file is overwritten.
    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Waits until the first scan has set an access state. For a missing folder the state stays
    // notDetermined, so the wait ends at once there. It uses EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    std::unique_ptr<FolderCalendarStore> open(const QString &root)
    {
        auto store = std::make_unique<FolderCalendarStore>(root, nullptr, 50);
        EXPECT_TRUE(QTest::qWaitFor([&] { return store->authorizationStatus(EntityType::event)
                                                 != Authorization::notDetermined
                                                 || !QFileInfo::exists(root); },
                                    10000));
        QTest::qWait(20);
        return store;
    }
    // Asks for a fixed window, 10 to 18 June 2026 in UTC, so the files need dates inside it to be
    // found. The optional tells an answer with no events apart from no answer yet.
    QList<CalendarEvent> fetchEvents(CalendarStore &store)
    {
        std::optional<QList<CalendarEvent>> got;
        store.fetchEvents(QDateTime(QDate(2026, 6, 10), QTime(0, 0), QTimeZone::utc()),
                          QDateTime(QDate(2026, 6, 18), QTime(0, 0), QTimeZone::utc()),
                          [&](QList<CalendarEvent> list) { got = list; });
        // The answer must never come from within the call itself, which is checked before the
        // event loop gets to run.
        EXPECT_FALSE(got) << "answered inside the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 30000));
        return got.value_or(QList<CalendarEvent>());
    }
    // Without a list argument the request covers all lists.
    QList<Reminder> fetchTasks(CalendarStore &store, std::optional<QStringList> lists = std::nullopt)
    {
        std::optional<QList<Reminder>> got;
        store.fetchIncompleteReminders(lists, [&](QList<Reminder> list) { got = list; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 30000));
        return got.value_or(QList<Reminder>());
    }
    // Runs one operation to its end and returns its result. A timeout also returns false but fails
    // the test as well, so a refusal and a missing answer are not confused.
    bool finish(const std::function<void(CalendarStore::Done)> &call)
    {
        std::optional<bool> ok;
        call([&](bool result) { ok = result; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok.has_value(); }, 3000));
        return ok.value_or(false);
    }

    QTemporaryDir dir;
};

TEST_F(FolderStoreTest, CalendarsAndTheirItems)
{
    write(QStringLiteral("work/displayname"), "Work\n");
    // The last two digits are the opacity, so this is red ff, green 88 (136), blue 00. Qt itself
    // takes the first two digits as opacity and would read another colour.
    write(QStringLiteral("work/color"), "#ff8800ff\n");
    write(QStringLiteral("work/a.ics"), event("a", "20260611T090000Z"));
    write(QStringLiteral("work/b.ics"), event("b", "20260612T090000Z"));
    write(QStringLiteral("home/x.ics"), event("x", "20260612T100000Z"));
    write(QStringLiteral("todo/t.ics"), task("t"));
    // The hidden file is only there so that the folder exists. Without any items it counts as a
    // reminder list, not as a calendar.
    write(QStringLiteral("empty/.keep"), "");
    // Not ours to read: hidden files and folders, deeper folders, other files.
    write(QStringLiteral("work/.hidden.ics"), event("hidden", "20260611T090000Z"));
    write(QStringLiteral(".trash/old.ics"), event("old", "20260611T090000Z"));
    write(QStringLiteral("work/archive/deep.ics"), event("deep", "20260611T090000Z"));
    write(QStringLiteral("work/notes.txt"), event("txt", "20260611T090000Z"));

    auto store = open(dir.path());
    EXPECT_EQ(store->authorizationStatus(EntityType::event), Authorization::granted);
    QStringList ids;
    for (const CalendarEvent &e : fetchEvents(*store))
        ids << e.identifier;
    // The order across files is not part of this check, so the identifiers are sorted before
    // comparing.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x")}));

    const QList<CalendarInfo> calendars = store->calendars(EntityType::event);
    ASSERT_EQ(calendars.size(), 2);
    EXPECT_EQ(calendars[1].identifier, QStringLiteral("work"));
    EXPECT_EQ(calendars[1].title, QStringLiteral("Work"));
    EXPECT_EQ(calendars[1].color, QColor(255, 136, 0));
    // With no displayname file the folder's name is the title, and with no color file the colour
    // stays invalid.
    EXPECT_EQ(calendars[0].title, QStringLiteral("home"));
    EXPECT_FALSE(calendars[0].color.isValid());

    QStringList lists;
    for (const CalendarInfo &l : store->calendars(EntityType::reminder))
        lists << l.identifier;
    EXPECT_EQ(lists, (QStringList{QStringLiteral("empty"), QStringLiteral("todo")}));
    // The list that already holds tasks is preferred, although "empty" comes first by name.
    EXPECT_EQ(store->defaultCalendarForNewReminders()->identifier, QStringLiteral("todo"));
}

TEST_F(FolderStoreTest, BadFilesAreSkippedOneByOne)
{
    write(QStringLiteral("cal/good.ics"), event("good", "20260611T090000Z"));
    write(QStringLiteral("cal/garbage.ics"), "\x00\x01\x02 not a calendar");
    // The calendar header takes 50 bytes, so a cut at 60 ends in the middle of the BEGIN:VEVENT
    // line.
    write(QStringLiteral("cal/truncated.ics"), event("cut", "20260611T090000Z").left(60));
    QByteArray huge = event("huge", "20260611T090000Z");
    // The description alone has as many bytes as the limit allows, so the whole file is certainly
    // over it, while the event is otherwise well formed.
    huge.insert(huge.indexOf("END:VEVENT"), "DESCRIPTION:" + QByteArray(IcsCalendar::maxFileSize, 'x') + "\r\n");
    write(QStringLiteral("cal/huge.ics"), huge);
    // This rule has no end. Up to the end of the window it would give 576000 events, one per
    // second for 6 days and 16 hours, so only the cap or the time limit stops it.
    write(QStringLiteral("cal/tick.ics"), calendar("BEGIN:VEVENT\r\nUID:tick\r\nDTSTART:20260611T080000Z\r\n"
                                                   "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"));
    write(QStringLiteral("cal/unreadable.ics"), event("secret", "20260611T090000Z"));
    // Removes all permissions, so opening the file fails for an ordinary user.
    QFile::setPermissions(dir.filePath(QStringLiteral("cal/unreadable.ics")), QFileDevice::Permissions());
    write(QStringLiteral("cal/nouid.ics"), calendar("BEGIN:VEVENT\r\nDTSTART:20260611T110000Z\r\nEND:VEVENT\r\n"));

    auto store = open(dir.path());
    QHash<QString, int> count;
    QElapsedTimer reading;
    reading.start();
    for (const CalendarEvent &e : fetchEvents(*store))
        ++count[e.identifier];
    // If the whole fetch took less than one file's time limit, the repeating event cannot have run
    // into that limit, and the exact cap can be expected.
    const bool withinTimeLimit = reading.elapsed() < IcsCalendar::expansionTimeLimitMs;
    EXPECT_EQ(count.value(QStringLiteral("good")), 1);
    EXPECT_EQ(count.value(QStringLiteral("nouid")), 1) << "the file's name stands in for a missing UID";
    // The cap, unless a busy machine reached the file's time limit first, which keeps what it found.
    if (withinTimeLimit)
        EXPECT_EQ(count.value(QStringLiteral("tick")), IcsCalendar::maxOccurrences);
    EXPECT_GT(count.value(QStringLiteral("tick")), 0);
    EXPECT_LE(count.value(QStringLiteral("tick")), IcsCalendar::maxOccurrences);
    EXPECT_FALSE(count.contains(QStringLiteral("huge")));
    EXPECT_FALSE(count.contains(QStringLiteral("cut")));
    if (::geteuid() != 0) // root reads every file
        EXPECT_FALSE(count.contains(QStringLiteral("secret")));
}

// A rule that never fires holds back neither the other files nor a core once read.
TEST_F(FolderStoreTest, ARuleThatNeverFiresHoldsNothingBack)
{
    write(QStringLiteral("cal/good.ics"), event("good", "20260611T090000Z"));
    // There is no 30 February, so stepping through the seconds never meets a match and never
    // reaches a cap on events found.
    write(QStringLiteral("cal/never.ics"), calendar("BEGIN:VEVENT\r\nUID:never\r\nDTSTART:20260101T090000Z\r\n"
                                                    "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\nEND:VEVENT\r\n"));
    auto store = open(dir.path());
    // The work's own cost, not the wall clock, which a busy machine stretches.
    const auto cpuMs = [] {
        // The processor time of the whole process includes the store's worker threads, where the
        // work would go on unseen.
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    const qint64 asked = cpuMs();
    const QList<CalendarEvent> events = fetchEvents(*store);
    EXPECT_LT(cpuMs() - asked, 1500);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].identifier, QStringLiteral("good"));

    const qint64 before = cpuMs();
    // The test thread costs nothing while it sleeps, so the time used comes from other threads.
    // One still searching would use up to 300 ms here, well over the limit.
    QThread::msleep(300);
    EXPECT_LT(cpuMs() - before, 100) << "still busy after the answer";
}

TEST_F(FolderStoreTest, AddAndCompleteWriteFilesAtomically)
{
    write(QStringLiteral("todo/keep.ics"),
          task("keep", "DESCRIPTION:Milk and eggs\r\nX-SYNC-TAG:42\r\nDUE;VALUE=DATE:20260620\r\n"));
    auto store = open(dir.path());
    EXPECT_TRUE(finish([&](auto done) { store->saveNewReminder(QStringLiteral("Call mum"), QStringLiteral("todo"), done); }));
    // A list the folder does not have, or a path passed as a list, writes nothing.
    EXPECT_FALSE(finish([&](auto done) { store->saveNewReminder(QStringLiteral("x"), QStringLiteral("../todo"), done); }));
    EXPECT_FALSE(finish([&](auto done) { store->saveNewReminder(QStringLiteral("x"), QStringLiteral("nope"), done); }));

    // From here on this list hides the fixture's open() method inside the test.
    QList<Reminder> open = fetchTasks(*store);
    ASSERT_EQ(open.size(), 2);
    const auto added = std::find_if(open.begin(), open.end(), [](const Reminder &r) {
        return r.title == QStringLiteral("Call mum");
    });
    ASSERT_NE(added, open.end());
    // A new reminder gets a file of its own, named after its identifier.
    EXPECT_EQ(QFileInfo(added->location).fileName(), added->identifier + QStringLiteral(".ics"));

    // A copy, because the list is replaced below while this reminder is still needed for the last
    // check.
    const Reminder keep = *std::find_if(open.begin(), open.end(), [](const Reminder &r) {
        return r.identifier == QStringLiteral("keep");
    });
    EXPECT_TRUE(finish([&](auto done) { store->completeReminder(keep, done); }));
    // A completed task stays on disk but no longer appears among the incomplete ones.
    open = fetchTasks(*store);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].title, QStringLiteral("Call mum"));
    QFile file(dir.filePath(QStringLiteral("todo/keep.ics")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The first three lines were in the file before; the last three are what completing has to
    // add.
    for (const char *kept : {"DESCRIPTION:Milk and eggs", "X-SYNC-TAG:42", "DUE;VALUE=DATE:20260620", "STATUS:COMPLETED",
                             "PERCENT-COMPLETE:100", "COMPLETED:"})
        EXPECT_TRUE(text.contains(kept)) << kept;
    // The two files are keep.ics and the one written for "Call mum".
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("todo"))).entryList(QDir::Files).size(), 2) << "no temporary left";

    // A reminder pointing outside the folder is not touched.
    QTemporaryDir elsewhere;
    QFile outside(elsewhere.filePath(QStringLiteral("x.ics")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(task("x"));
    outside.close();
    Reminder stray = keep;
    stray.location = outside.fileName();
    // The identifier matches the task in the outside file, so its location is the only reason left
    // to refuse.
    stray.identifier = QStringLiteral("x");
    EXPECT_FALSE(finish([&](auto done) { store->completeReminder(stray, done); }));
}

TEST_F(FolderStoreTest, AccessFollowsTheFolder)
{
    const QString root = dir.filePath(QStringLiteral("calendars"));
    auto store = open(root);
    // A missing folder means not found yet, which is different from a folder that exists but
    // cannot be read.
    EXPECT_EQ(store->authorizationStatus(EntityType::event), Authorization::notDetermined);
    QDir().mkpath(root);
    QSignalSpy changed(store.get(), &CalendarStore::changed);
    bool probed = false;
    // The callback only says that the look is over. The outcome is read from the access state
    // afterwards.
    store->requestFullAccess(EntityType::event, [&] { probed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return probed; }, 3000));
    EXPECT_EQ(store->authorizationStatus(EntityType::event), Authorization::granted);
    EXPECT_GE(changed.size(), 1);

    // A file written later is reported once the writes settle.
    changed.clear();
    // The subfolder is new as well, so the store has to notice both a new calendar and the file in
    // it.
    write(QStringLiteral("calendars/cal/new.ics"), event("new", "20260611T090000Z"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }, 3000));

    if (::geteuid() != 0) {
        // The folder is still there but can no longer be listed, so the next look must report
        // denied and not notDetermined.
        QFile::setPermissions(root, QFileDevice::Permissions());
        probed = false;
        store->requestFullAccess(EntityType::event, [&] { probed = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return probed; }, 3000));
        EXPECT_EQ(store->authorizationStatus(EntityType::event), Authorization::denied);
        // Given back so that the temporary directory can be removed at the end.
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

} // namespace
