/*
 * Tests the service that stands between the calendar store and the widgets: when it fetches, which
 * range and lists it asks for, how it orders the answers and how it deals with access. The fake
 * store records each fetch, save and access request, so the tests look both at what the service
 * publishes and at what it asked of the store. Preferences and store are set first, then make()
 * builds the service and waits for the first load; later changes need a reload() or a signal, and
 * a settle() before the result is read. The clock is injected through the options.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

#include "Preferences.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/EventKitService.h"
#include "fakes/FakeCalendarStore.h"
#include "harness/TempConfig.h"

namespace {

using Authorization = CalendarStore::Authorization;
using EntityType = CalendarStore::EntityType;

// A fixed zone with summer time, so the results do not depend on the machine and a clock change
// can be tested.
const QTimeZone berlin("Europe/Berlin");

// The day comes first and the month defaults to June, so at(10, 9, 0) is 10 June 2026 at 9:00 in
// Berlin.
QDateTime at(int d, int h, int m, int month = 6)
{
    return QDateTime(QDate(2026, month, d), QTime(h, m), berlin);
}

CalendarEvent timed(const QString &id, const QDateTime &start, const QDateTime &end)
{
    CalendarEvent e;
    e.identifier = id;
    e.title = id;
    e.start = start;
    e.end = end;
    return e;
}

// Leaves the due date and the creation date unset; the ordering test relies on that for its twins.
Reminder task(const QString &id, const QString &list = QStringLiteral("home"))
{
    Reminder r;
    r.identifier = id;
    r.title = id;
    r.list.identifier = list;
    return r;
}

class EventKitServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.taskLists = {{QStringLiteral("home"), QStringLiteral("Home"), {}},
                           {QStringLiteral("work"), QStringLiteral("Work"), {}}};
        store.defaultList = store.taskLists[0];
    }
    // Builds a new service in place of any earlier one and waits for its first load. The clock is
    // a lambda reading the fixture's now, so a test sets now before the call to choose the day
    // that is loaded.
    void make(bool demo = false)
    {
        EventKitService::Options options;
        options.store = &store;
        options.prefs = prefs.get();
        options.settings = &CalendarPrefs::shared();
        options.demo = demo;
        options.now = [this] { return now; };
        options.openCalendarSetup = [this] { ++setupOpened; };
        service = std::make_unique<EventKitService>(options);
        settle();
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on.
    void settle() { ASSERT_TRUE(store.settle()); }

    // The service is declared last and so destroyed first, while the store, the preferences and
    // the clock it refers to still exist.
    TempConfig config;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(UserDefaults::standard());
    FakeCalendarStore store;
    QDateTime now = at(10, 10, 30);
    int setupOpened = 0;
    std::unique_ptr<EventKitService> service;
};

TEST_F(EventKitServiceTest, LoadsOnlyWhatSomethingNeeds)
{
    // Each row gives the enabled widgets, the other reasons to load and the access, then which
    // fetches must follow. The clock widget needs no calendar, so in its row the hold alone causes
    // the event fetch. In the last row everything asks for data, but without access nothing may be
    // fetched.
    struct Case
    {
        QList<WidgetKind> kinds;
        bool held, meetings; // held: something (trip alerts) holds the service open
        Authorization events, tasks;
        bool fetchesEvents, fetchesReminders;
    } cases[] = {
        {{}, false, false, Authorization::granted, Authorization::granted, false, false},
        {{WidgetKind::week}, false, false, Authorization::granted, Authorization::granted, true, false},
        {{WidgetKind::nextMeeting, WidgetKind::reminders}, false, false, Authorization::granted,
         Authorization::granted, true, true},
        {{WidgetKind::clock}, true, false, Authorization::granted, Authorization::granted, true, false},
        {{}, false, true, Authorization::granted, Authorization::granted, true, false},
        {{WidgetKind::reminders}, false, false, Authorization::granted, Authorization::granted, false, true},
        {{WidgetKind::agenda, WidgetKind::reminders}, true, true, Authorization::denied,
         Authorization::notDetermined, false, false},
    };
    for (const Case &c : cases) {
        prefs->setEnabledWidgets(c.kinds);
        CalendarPrefs::shared().setMeetingReminders(c.meetings);
        store.events = c.events;
        store.tasks = c.tasks;
        // The previous row's service is still alive while the preferences change above. Clearing
        // after that keeps its fetches out of this row's result.
        store.eventFetches.clear();
        store.reminderFetches.clear();
        make();
        if (c.held) {
            // The hold comes after the first load, so it has to start a fetch by itself and not
            // merely allow one.
            service->holdOpen();
            settle();
        }
        // The pointer difference is the row's index in the table, printed when a check fails.
        EXPECT_EQ(!store.eventFetches.isEmpty(), c.fetchesEvents) << &c - cases;
        EXPECT_EQ(!store.reminderFetches.isEmpty(), c.fetchesReminders) << &c - cases;
        EXPECT_EQ(service->calendarAccess(), EventKitService::accessFrom(c.events));
        EXPECT_EQ(service->remindersAccess(), EventKitService::accessFrom(c.tasks));
    }
}

// Once loaded, the lists are kept when the last widget needing them is switched off. Neither the
// change of preferences nor a later reload may empty them.
TEST_F(EventKitServiceTest, ListsStayWhenNothingNeedsThemAnyMore)
{
    store.storedEvents = {timed(QStringLiteral("a"), at(10, 9, 0), at(10, 10, 0))};
    store.storedReminders = {task(QStringLiteral("t"))};
    prefs->setEnabledWidgets({WidgetKind::calendar, WidgetKind::reminders});
    make();
    ASSERT_EQ(service->events().size(), 1);
    ASSERT_EQ(service->reminders().size(), 1);
    prefs->setEnabledWidgets({WidgetKind::clock});
    settle();
    service->reload();
    settle();
    EXPECT_EQ(service->events().size(), 1);
    EXPECT_EQ(service->reminders().size(), 1);
}

TEST_F(EventKitServiceTest, TheWindowIsEightCalendarDaysFromMidnight)
{
    prefs->setEnabledWidgets({WidgetKind::week});
    // The clocks go forward on 29 March: the window still ends at midnight, not an hour off.
    now = at(28, 23, 59, 3);
    make();
    ASSERT_FALSE(store.eventFetches.isEmpty());
    EXPECT_EQ(store.eventFetches.last().start, at(28, 0, 0, 3));
    // 28 March to 5 April is eight calendar days, but only 191 hours, because 29 March has 23.
    // Adding 8 * 24 hours to the start would end the window at 1:00 on 5 April.
    EXPECT_EQ(store.eventFetches.last().end, QDateTime(QDate(2026, 4, 5), QTime(0, 0), berlin));
}

TEST_F(EventKitServiceTest, EventsAreOrderedByStartKeepingTheStoresOrderForTies)
{
    // The event that began yesterday and is still running comes first. Of the two at 9:00, tie2
    // ends earlier but stays second, so the end time plays no part in the order.
    store.storedEvents = {timed(QStringLiteral("late"), at(10, 14, 0), at(10, 15, 0)),
                          timed(QStringLiteral("tie1"), at(10, 9, 0), at(10, 10, 0)),
                          timed(QStringLiteral("running"), at(9, 12, 0), at(11, 12, 0)),
                          timed(QStringLiteral("tie2"), at(10, 9, 0), at(10, 9, 30))};
    prefs->setEnabledWidgets({WidgetKind::agenda});
    make();
    QStringList order;
    for (const CalendarEvent &e : service->events())
        order << e.identifier;
    EXPECT_EQ(order, (QStringList{QStringLiteral("running"), QStringLiteral("tie1"), QStringLiteral("tie2"),
                                  QStringLiteral("late")}));
}

TEST_F(EventKitServiceTest, NextEventOfTheDay)
{
    // Put first in the list and covering the whole day, so it would be the answer each time if
    // all-day events were not passed over.
    CalendarEvent allDay = timed(QStringLiteral("allday"), at(10, 0, 0), at(11, 0, 0));
    allDay.allDay = true;
    const QList<CalendarEvent> events = {allDay, timed(QStringLiteral("nine"), at(10, 9, 0), at(10, 10, 0)),
                                         timed(QStringLiteral("ten"), at(10, 10, 0), at(10, 11, 0)),
                                         timed(QStringLiteral("two"), at(10, 14, 0), at(10, 15, 0)),
                                         timed(QStringLiteral("tomorrow"), at(11, 9, 0), at(11, 10, 0))};
    // An event already running still counts as the next one until it ends: at 10:30 that is "ten",
    // which runs from 10:00 to 11:00.
    EXPECT_EQ(EventKitService::nextEvent(events, at(10, 10, 30))->identifier, QStringLiteral("ten"));
    // The end is exclusive. At 11:00 sharp "ten" is over and "two" follows.
    EXPECT_EQ(EventKitService::nextEvent(events, at(10, 11, 0))->identifier, QStringLiteral("two"));
    // After the last event of the day the answer is empty, although tomorrow's event is in the
    // list.
    EXPECT_FALSE(EventKitService::nextEvent(events, at(10, 15, 30)).has_value());
}

TEST_F(EventKitServiceTest, RemindersDueFirstThenOldestCreated)
{
    Reminder tomorrow = task(QStringLiteral("tomorrow"));
    tomorrow.dueDate = QDate::currentDate().addDays(1);
    Reminder today = task(QStringLiteral("today"));
    today.dueDate = QDate::currentDate();
    Reminder lastWeek = task(QStringLiteral("lastWeek"));
    lastWeek.creationDate = QDateTime::currentDateTime().addDays(-7);
    Reminder yesterday = task(QStringLiteral("yesterday"));
    yesterday.creationDate = QDateTime::currentDateTime().addDays(-1);
    Reminder twinA = task(QStringLiteral("twinA"));
    Reminder twinB = task(QStringLiteral("twinB"));
    // The order is mixed on purpose. Due reminders come first, by date; then those without a due
    // date, where a missing creation date sorts before any real one and the twins keep the store's
    // order.
    store.storedReminders = {twinA, tomorrow, yesterday, today, twinB, lastWeek};
    prefs->setEnabledWidgets({WidgetKind::reminders});
    make();
    QStringList order;
    for (const Reminder &r : service->reminders())
        order << r.identifier;
    EXPECT_EQ(order, (QStringList{QStringLiteral("today"), QStringLiteral("tomorrow"), QStringLiteral("twinA"),
                                  QStringLiteral("twinB"), QStringLiteral("lastWeek"), QStringLiteral("yesterday")}));
}

TEST_F(EventKitServiceTest, AChosenListThatWentAwayMeansAllLists)
{
    prefs->setEnabledWidgets({WidgetKind::reminders});
    CalendarPrefs::shared().setRemindersListID(QStringLiteral("work"));
    make();
    ASSERT_FALSE(store.reminderFetches.isEmpty());
    // The chosen list still exists, so only that one is asked for.
    EXPECT_EQ(store.reminderFetches.last().lists, QStringList{QStringLiteral("work")});
    ASSERT_TRUE(service->addReminder(QStringLiteral("A")));
    // Checked without a settle(): the save reaches the store within the call, under the chosen
    // list.
    EXPECT_EQ(store.saved.last(), std::make_pair(QStringLiteral("A"), QStringLiteral("work")));

    store.taskLists.removeLast();
    service->reload();
    settle();
    // No list in the request stands for all lists. The setting still names "work", but it no
    // longer matches an existing list, so new reminders go to the store's default instead.
    EXPECT_FALSE(store.reminderFetches.last().lists.has_value());
    ASSERT_TRUE(service->addReminder(QStringLiteral("B")));
    EXPECT_EQ(store.saved.last(), std::make_pair(QStringLiteral("B"), QStringLiteral("home")));

    // Nowhere to add: the caller is told, nothing is saved.
    store.defaultList.reset();
    EXPECT_FALSE(service->addReminder(QStringLiteral("C")));
    EXPECT_EQ(store.saved.size(), 2);
}

TEST_F(EventKitServiceTest, AnOlderAnswerArrivingLateIsDropped)
{
    prefs->setEnabledWidgets({WidgetKind::reminders, WidgetKind::calendar});
    // The store now keeps its callbacks unanswered, so the test can answer them in an order of its
    // own.
    store.hold = true;
    make();
    service->reload();
    // One fetch from make() and one from reload(): a reload asks again even while the first answer
    // is outstanding.
    ASSERT_EQ(store.reminderFetches.size(), 2);
    ASSERT_EQ(store.eventFetches.size(), 2);
    // The newer request is answered first. The older answer that follows must not replace it.
    store.reminderFetches[1].done({task(QStringLiteral("new"))});
    store.reminderFetches[0].done({task(QStringLiteral("old"))});
    store.eventFetches[1].done({timed(QStringLiteral("new"), at(10, 9, 0), at(10, 10, 0))});
    // An empty late answer is the harder case, since accepting it would wipe the events already
    // shown.
    store.eventFetches[0].done({});
    ASSERT_EQ(service->reminders().size(), 1);
    EXPECT_EQ(service->reminders()[0].identifier, QStringLiteral("new"));
    ASSERT_EQ(service->events().size(), 1);
    EXPECT_EQ(service->events()[0].identifier, QStringLiteral("new"));
}

TEST_F(EventKitServiceTest, CompletingRemovesTheReminderAtOnce)
{
    // Two entries share the identifier "a". Completing one takes both off the list, but tells the
    // store once and emits a single change.
    store.storedReminders = {task(QStringLiteral("a")), task(QStringLiteral("b")), task(QStringLiteral("a"))};
    prefs->setEnabledWidgets({WidgetKind::reminders});
    make();
    ASSERT_EQ(service->reminders().size(), 3);
    QSignalSpy changed(service.get(), &EventKitService::remindersChanged);
    service->complete(service->reminders()[0]);
    // There is no settle() in between: the list shrinks before the store has answered.
    EXPECT_EQ(changed.size(), 1);
    ASSERT_EQ(service->reminders().size(), 1);
    EXPECT_EQ(service->reminders()[0].identifier, QStringLiteral("b"));
    EXPECT_EQ(store.completed.size(), 1);
}

TEST_F(EventKitServiceTest, AccessRequestsByState)
{
    prefs->setEnabledWidgets({WidgetKind::calendar});
    store.events = Authorization::granted;
    make();
    // With access already granted there is nothing to ask for, so neither the store nor the setup
    // is touched.
    service->requestEventAccess();
    settle();
    EXPECT_EQ(store.accessRequests, 0);
    EXPECT_EQ(setupOpened, 0);

    store.events = Authorization::denied;
    service->reload();
    settle();
    EXPECT_EQ(service->calendarAccess(), EventKitService::denied);
    // Asking the store again would not help when the calendar cannot be read, so this opens the
    // setup instead and makes no request.
    service->requestEventAccess();
    EXPECT_EQ(setupOpened, 1);
    EXPECT_EQ(store.accessRequests, 0);

    // Not found yet: looked for again; what is found shows and loads without a restart.
    store.events = Authorization::notDetermined;
    // The state the fake store takes on once it has been asked.
    store.afterRequest = Authorization::granted;
    service->reload();
    settle();
    // Taken before the request, so that the comparison below proves a new fetch and not one from
    // an earlier step.
    const qsizetype fetches = store.eventFetches.size();
    service->requestEventAccess();
    EXPECT_TRUE(QTest::qWaitFor([&] { return service->calendarAccess() == EventKitService::granted; }, 2000));
    EXPECT_EQ(store.accessRequests, 1);
    EXPECT_GT(store.eventFetches.size(), fetches);
}

TEST_F(EventKitServiceTest, AStoreFoundLaterShowsAtTheNextReload)
{
    prefs->setEnabledWidgets({WidgetKind::calendar});
    store.events = Authorization::notDetermined;
    make();
    EXPECT_EQ(service->calendarAccess(), EventKitService::notDetermined);
    store.events = Authorization::granted;
    // The store's own signal is enough. The service reads the access again and loads, without a
    // call to reload().
    emit store.changed();
    settle();
    EXPECT_EQ(service->calendarAccess(), EventKitService::granted);
    EXPECT_FALSE(store.eventFetches.isEmpty());
}

TEST_F(EventKitServiceTest, SampleDataIsPublishedWhateverTheSettings)
{
    // Access is denied and no widget is enabled here, yet the sample data must appear as if access
    // had been granted.
    store.events = store.tasks = Authorization::denied;
    make(true);
    EXPECT_EQ(service->calendarAccess(), EventKitService::granted);
    EXPECT_EQ(service->remindersAccess(), EventKitService::granted);
    EXPECT_EQ(service->events().size(), 8);
    EXPECT_EQ(service->reminders().size(), 4);
    // The sample events do not come from the store, so it must not have been asked for any.
    EXPECT_TRUE(store.eventFetches.isEmpty());
    for (qsizetype i = 1; i < service->events().size(); ++i)
        EXPECT_LE(service->events()[i - 1].start, service->events()[i].start);
}

} // namespace
