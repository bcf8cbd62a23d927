/*
 * Loads the calendar tiles and views in QML over a real EventKitService with a fake store behind
 * it, and checks what they show and do for each access state. A test prepares the fake store, then
 * calls start(), which builds the service, shares it for the QML to find and waits for its first
 * load. Only then is QML loaded into a QuickFixture, where item texts are read and clicks or keys
 * are sent. The last two tests cover the agenda under load: pauses of the UI thread, the number of
 * builds and the cap on a day's lines.
 */
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Preferences.h"
#include "Widgets/Calendar/AgendaRows.h"
#include "Widgets/Calendar/CalendarWidgetModel.h"
#include "Widgets/Calendar/EventKitService.h"
#include "fakes/FakeCalendarStore.h"
#include "fakes/FakeDesktopApps.h"
#include "harness/ItemTexts.h"
#include "harness/TempConfig.h"
#include "harness/UiPulse.h"

namespace {

using Authorization = CalendarStore::Authorization;

// The calendar views over a calendar service of the test's own.
class CalendarViewsTest : public ::testing::Test
{
protected:
    // Only fills the fake store and the preferences and leaves the service to start(), so a test
    // can still change access or events before the first load. The service fetches only what an
    // enabled widget needs, which is why all six kinds are switched on here.
    void SetUp() override
    {
        prefs->setEnabledWidgets({WidgetKind::calendar, WidgetKind::reminders, WidgetKind::week,
                                  WidgetKind::agenda, WidgetKind::dayPlan, WidgetKind::nextMeeting});
        store.taskLists = {{QStringLiteral("home"), QStringLiteral("Home"), {}}};
        store.defaultList = store.taskLists[0];
        const QDateTime now = QDateTime::currentDateTime();
        CalendarEvent e;
        e.identifier = QStringLiteral("call");
        e.title = QStringLiteral("Design review");
        // Times are relative to the real clock, so this meeting is always five minutes away when
        // the views load. Late in the evening it can fall on tomorrow.
        e.start = now.addSecs(300);
        e.end = now.addSecs(3600);
        e.url = QUrl(QStringLiteral("https://zoom.us/j/1"));
        e.calendar = {QStringLiteral("work"), QStringLiteral("Work"), QColor("#ff9500")};
        store.storedEvents = {e};
        Reminder r;
        r.identifier = QStringLiteral("r1");
        r.title = QStringLiteral("Send the invoice");
        r.list = store.taskLists[0];
        store.storedReminders = {r};
    }
    // May be called more than once in a test: each call replaces the service and shares the new
    // one. It must run before any QML is loaded, because the views take their data from the shared
    // service.
    void start()
    {
        EventKitService::Options o;
        o.store = &store;
        o.prefs = prefs.get();
        o.openCalendarSetup = [this] { ++setupOpened; };
        service = std::make_unique<EventKitService>(o);
        EventKitService::setShared(service.get());
        ASSERT_TRUE(store.settle());
    }
    // Popovers are closed while the service still exists. The shared pointer is cleared before the
    // fixture's members go, so it never outlives the service it points to.
    void TearDown() override
    {
        PopoverHost::shared().closeAll();
        EventKitService::setShared(nullptr);
    }

    // Members are destroyed in reverse order, so the service goes before the store and the
    // preferences it holds plain pointers to.
    TempConfig config;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(UserDefaults::standard());
    FakeCalendarStore store;
    FakeDesktopApps apps;
    std::unique_ptr<EventKitService> service;
    int setupOpened = 0;
};

TEST_F(CalendarViewsTest, EveryViewLoadsWithAndWithoutAccess)
{
    for (const Authorization access : {Authorization::granted, Authorization::notDetermined, Authorization::denied}) {
        store.events = store.tasks = access;
        start();
        // Made anew in each round and gone at the end of it, so no item is left over from the
        // previous access state when start() replaces the service.
        QuickFixture f;
        QQuickItem *root = f.load(R"(Column {
            CalendarWidget { showsDate: true }
            CalendarWidget { showsDate: false }
            RemindersWidget {}
            WeekWidget {}
            AgendaWidget { showsDate: true }
            AgendaWidget { showsDate: false }
            DayPlanWidget {}
            NextMeetingWidget {}
            AgendaView {}
            ReminderListView {}
        })");
        ASSERT_TRUE(root);
        // A view that loads but lays out to nothing would pass the check on the root, so each
        // child of the column must also ask for some room.
        for (QQuickItem *child : root->childItems()) {
            EXPECT_GT(child->implicitWidth(), 0) << int(access);
            EXPECT_GT(child->implicitHeight(), 0) << int(access);
        }
    }
}

// What the tiles read: their content once access is granted; before, what is wrong and what a
// click does, which differs between no calendar found and one that cannot be read.
TEST_F(CalendarViewsTest, TilesShowTheirContentOnceGranted)
{
    const char *const tiles[] = {"AgendaWidget { showsDate: true }", "NextMeetingWidget {}", "WeekWidget {}",
                                 "DayPlanWidget {}", "CalendarWidget { showsDate: true }"};
    const QStringList notFound = {QStringLiteral("No calendar found"), QStringLiteral("Click to look again")};
    const QStringList unreadable = {QStringLiteral("Calendar can't be read"),
                                    QStringLiteral("Click to open your calendar app")};
    // The prompts expected for one access state. Granted gives an empty list, which means that no
    // prompt at all may appear.
    const auto promptsFor = [&](Authorization access) {
        return access == Authorization::notDetermined ? notFound
               : access == Authorization::denied      ? unreadable
                                                      : QStringList();
    };
    // Today's, whatever the hour the test runs.
    CalendarEvent workshop = store.storedEvents[0];
    workshop.identifier = QStringLiteral("workshop");
    workshop.title = QStringLiteral("Workshop");
    workshop.start = QDate::currentDate().startOfDay();
    workshop.end = QDateTime(QDate::currentDate(), QTime(23, 59, 59));
    store.storedEvents.append(workshop);
    for (const Authorization access : {Authorization::granted, Authorization::notDetermined, Authorization::denied}) {
        store.events = store.tasks = access;
        start();
        for (const char *qml : tiles) {
            QuickFixture f;
            QQuickItem *tile = f.load(qml);
            ASSERT_TRUE(tile) << qml;
            const QStringList texts = itemTexts(tile);
            // Each tile is checked against all four prompts, not just the expected ones. With
            // denied, for example, both "unreadable" texts must be there and both "not found"
            // texts must be missing.
            for (const QString &prompt : notFound + unreadable)
                EXPECT_EQ(texts.contains(prompt), promptsFor(access).contains(prompt))
                    << qml << " " << prompt.toStdString() << ": " << texts.join(" | ").toStdString();
        }
        QuickFixture f;
        const QStringList agenda = itemTexts(f.load("AgendaWidget { showsDate: false }"));
        EXPECT_EQ(agenda.contains(QStringLiteral("Workshop")), access == Authorization::granted)
            << agenda.join(" | ").toStdString();
        // The count of open reminders, as a number.
        const QStringList reminders = itemTexts(f.load("RemindersWidget {}"));
        // SetUp stores exactly one open reminder, hence "1".
        EXPECT_EQ(reminders.contains(QStringLiteral("1")), access == Authorization::granted)
            << reminders.join(" | ").toStdString();
        // JavaScript prints an object turned into text as "[object ...", which is what a binding
        // to the list or model instead of its count would show.
        EXPECT_FALSE(reminders.join(' ').contains(QStringLiteral("[object")));
    }
}

TEST_F(CalendarViewsTest, AClickOpensTheAgendaOrAsksForAccess)
{
    store.events = Authorization::denied;
    start();
    QuickFixture f;
    QQuickItem *tile = f.load("CalendarWidget { showsDate: true }");
    ASSERT_TRUE(tile);
    // The click goes to the window in scene coordinates, so the point inside the tile has to be
    // mapped first.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene({5, 32}).toPoint());
    EXPECT_EQ(setupOpened, 1);
    EXPECT_FALSE(PopoverHost::shared().isOpen(tile));

    store.events = Authorization::granted;
    // The reload makes the service read the new access state. The tile is not loaded again, so the
    // second click also shows that a live tile follows the change.
    service->reload();
    ASSERT_TRUE(store.settle());
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene({5, 32}).toPoint());
    EXPECT_TRUE(PopoverHost::shared().isOpen(tile));
}

TEST_F(CalendarViewsTest, TheDraftStaysUnlessAReminderWasAdded)
{
    start();
    QuickFixture f;
    QQuickItem *list = f.load("ReminderListView {}");
    ASSERT_TRUE(list);
    QQuickItem *field = f.find("draft");
    ASSERT_TRUE(field);
    // Types the text, presses Return and gives back what is left in the field. An empty result
    // means the reminder was taken, the unchanged text that it was not.
    const auto submit = [&](const QString &text) {
        field->setProperty("text", text);
        field->forceActiveFocus();
        QTest::keyClick(f.window.get(), Qt::Key_Return);
        return field->property("text").toString();
    };
    // Only spaces count as nothing to add: no save, and the field is left as it was.
    EXPECT_EQ(submit(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_TRUE(store.saved.isEmpty());
    EXPECT_EQ(submit(QStringLiteral("  Call mum ")), QString());
    ASSERT_EQ(store.saved.size(), 1);
    // The spaces around the title are trimmed before it reaches the store.
    EXPECT_EQ(store.saved[0].first, QStringLiteral("Call mum"));
    // Nowhere to add it: what was typed is kept.
    store.defaultList.reset();
    EXPECT_EQ(submit(QStringLiteral("Buy milk")), QStringLiteral("Buy milk"));
    EXPECT_EQ(store.saved.size(), 1);
}

// A day of ten thousand events: the agenda opens with the UI thread answering all along, holds
// at most its cap, makes items only for the lines in view, and closes at once.
TEST_F(CalendarViewsTest, AFullDayOpensTheAgendaAtOnce)
{
    const QDateTime day = QDate::currentDate().startOfDay();
    store.storedEvents.clear();
    for (int i = 0; i < 10000; ++i) {
        CalendarEvent e;
        e.identifier = QStringLiteral("e%1").arg(i);
        e.title = QStringLiteral("Event %1").arg(i);
        // Starts are 8 seconds apart, so the last one, 9999 * 8 = 79992 seconds after midnight, is
        // at 22:13:12 and all ten thousand belong to today.
        e.start = day.addSecs(i * 8);
        e.end = e.start.addSecs(1800);
        // One arg() call replaces both %1, so each event has its own link and phone number in the
        // notes.
        e.notes = QStringLiteral("Join: https://zoom.us/j/%1\nBy phone: +1 555 %1").arg(i);
        store.storedEvents.append(e);
    }
    start();
    ASSERT_EQ(service->events().size(), 10000);

    // Created before the view is loaded, so that the opening itself is part of what it measures.
    UiPulse pulse;

    QElapsedTimer opening;
    opening.start();
    // Held by pointer so that reset() below destroys the window and its items at a moment that can
    // be timed.
    auto f = std::make_unique<QuickFixture>();
    QQuickItem *view = f->load("AgendaView {}");
    ASSERT_TRUE(view);
    // Shown means that the first event's text exists in an item, not merely that the view has
    // loaded. The long timeout only ends a hopeless wait; the limit that counts is the longest gap
    // below.
    ASSERT_TRUE(QuickFixture::waitFor([&] { return itemTexts(view).contains(QStringLiteral("Event 0")); }, 120000));
    const qint64 shownMs = opening.elapsed();
    f->settle();
    // Counted before the reset, as the items are gone afterwards.
    const qsizetype texts = itemTexts(view).size();
    QElapsedTimer closing;
    closing.start();
    f.reset();
    const qint64 closedMs = closing.elapsed();
    // Lets the event loop run again after the close, before the longest gap is read, so a close
    // that blocks can be noticed too.
    QTest::qWait(50);
    const qint64 longestGap = pulse.longestGap();
    std::cout << "agenda of 10000 events: shown after " << shownMs << " ms, closed in " << closedMs
              << " ms, longest UI pause " << longestGap << " ms, " << texts << " texts\n";
    EXPECT_LT(longestGap, 1000);
    EXPECT_LT(texts, 200) << "only the lines in view have items";
}

TEST_F(CalendarViewsTest, TheAgendaIsBuiltOffTheUiThreadOncePerChangeAndCapped)
{
    const QDateTime day = QDate::currentDate().startOfDay();
    store.storedEvents.clear();
    for (int i = 0; i < AgendaRows::maxEventsPerDay + 5; ++i) {
        CalendarEvent e;
        e.identifier = QStringLiteral("e%1").arg(i);
        // All events go on tomorrow, which leaves today with its "No events" line. They have no
        // title, which is what produces "Untitled" below.
        e.start = day.addDays(1).addSecs(i * 60);
        e.end = e.start.addSecs(60);
        store.storedEvents.append(e);
    }
    start();
    // The model is used directly, without any view, so each build counted here comes from the
    // model itself.
    AgendaModel model(service.get());
    const auto *rows = qobject_cast<AgendaRows *>(model.rows());
    ASSERT_TRUE(rows);
    // Nothing is built on the caller's thread: the lines arrive later, in one piece. A change
    // while one build runs makes one more build after it; the minute ticks stop with a set time.
    EXPECT_EQ(rows->rowCount(), 0);
    model.setNow(day.addSecs(3600));
    model.setNow(day.addSecs(3660));
    ASSERT_TRUE(QuickFixture::waitFor([&] { return model.builds() == 2 && rows->rowCount() > 0; }, 10000));
    // Time for a surplus build to show up. Without the wait, the check that the count stays at 2
    // could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(model.builds(), 2);
    QStringList titles;
    for (const AgendaRows::Row &r : rows->rows())
        titles.append(r.title);
    // Two lines for today (heading and "No events"), one heading for tomorrow, the events up to
    // the cap, and one line for the rest. The first event is therefore row 3, and with cap + 5
    // events the last line speaks of 5 more.
    ASSERT_EQ(rows->rowCount(), 2 + 1 + AgendaRows::maxEventsPerDay + 1) << titles.join(" | ").toStdString();
    EXPECT_EQ(titles.mid(0, 3), (QStringList{QStringLiteral("Today"), QStringLiteral("No events"), QStringLiteral("Tomorrow")}));
    EXPECT_EQ(titles[3], QStringLiteral("Untitled"));
    EXPECT_EQ(titles.last(), QStringLiteral("5 more events"));
    // Reading the lines builds nothing; a change of the events builds once more.
    QSignalSpy built(&model, &AgendaModel::rowsBuilt);
    for (int i = 0; i < 3; ++i)
        (void)rows->data(rows->index(3), AgendaRows::TitleRole);
    // One event fewer leaves cap + 4, so the number of event lines stays the same and only the
    // last line changes, from 5 to 4.
    store.storedEvents.removeLast();
    service->reload();
    ASSERT_TRUE(store.settle());
    // The build may already have ended while the store settled.
    ASSERT_TRUE(QuickFixture::waitFor([&] { return built.count() > 0; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(model.builds(), 3);
    EXPECT_EQ(rows->rows().last().title, QStringLiteral("4 more events"));
}

} // namespace
