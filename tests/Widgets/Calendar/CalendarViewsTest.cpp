#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Preferences.h"
#include "Widgets/Calendar/EventKitService.h"
#include "fakes/FakeCalendarStore.h"
#include "fakes/FakeDesktopApps.h"
#include "harness/ItemTexts.h"
#include "harness/TempConfig.h"

namespace {

using Authorization = CalendarStore::Authorization;

// The calendar views over a calendar service of the test's own.
class CalendarViewsTest : public ::testing::Test
{
protected:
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
    void TearDown() override
    {
        PopoverHost::shared().closeAll();
        EventKitService::setShared(nullptr);
    }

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
        for (QQuickItem *child : root->childItems()) {
            EXPECT_GT(child->implicitWidth(), 0) << int(access);
            EXPECT_GT(child->implicitHeight(), 0) << int(access);
        }
    }
}

// What the tiles read: their content once access is granted, the prompt to connect only before.
TEST_F(CalendarViewsTest, TilesShowTheirContentOnceGranted)
{
    const char *const tiles[] = {"AgendaWidget { showsDate: true }", "NextMeetingWidget {}", "WeekWidget {}",
                                 "DayPlanWidget {}", "CalendarWidget { showsDate: true }"};
    const QString prompt = QStringLiteral("Click to connect");
    // Today's, whatever the hour the test runs.
    CalendarEvent workshop = store.storedEvents[0];
    workshop.identifier = QStringLiteral("workshop");
    workshop.title = QStringLiteral("Workshop");
    workshop.start = QDate::currentDate().startOfDay();
    workshop.end = QDateTime(QDate::currentDate(), QTime(23, 59, 59));
    store.storedEvents.append(workshop);
    for (const Authorization access : {Authorization::granted, Authorization::notDetermined}) {
        store.events = store.tasks = access;
        start();
        for (const char *qml : tiles) {
            QuickFixture f;
            QQuickItem *tile = f.load(qml);
            ASSERT_TRUE(tile) << qml;
            const QStringList texts = itemTexts(tile);
            EXPECT_EQ(texts.contains(prompt), access != Authorization::granted) << qml << texts.join(" | ").toStdString();
        }
        QuickFixture f;
        const QStringList agenda = itemTexts(f.load("AgendaWidget { showsDate: false }"));
        EXPECT_EQ(agenda.contains(QStringLiteral("Workshop")), access == Authorization::granted)
            << agenda.join(" | ").toStdString();
        // The count of open reminders, as a number.
        const QStringList reminders = itemTexts(f.load("RemindersWidget {}"));
        EXPECT_EQ(reminders.contains(QStringLiteral("1")), access == Authorization::granted)
            << reminders.join(" | ").toStdString();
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
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene({5, 32}).toPoint());
    EXPECT_EQ(setupOpened, 1);
    EXPECT_FALSE(PopoverHost::shared().isOpen(tile));

    store.events = Authorization::granted;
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
    const auto submit = [&](const QString &text) {
        field->setProperty("text", text);
        field->forceActiveFocus();
        QTest::keyClick(f.window.get(), Qt::Key_Return);
        return field->property("text").toString();
    };
    EXPECT_EQ(submit(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_TRUE(store.saved.isEmpty());
    EXPECT_EQ(submit(QStringLiteral("  Call mum ")), QString());
    ASSERT_EQ(store.saved.size(), 1);
    EXPECT_EQ(store.saved[0].first, QStringLiteral("Call mum"));
    // Nowhere to add it: what was typed is kept.
    store.defaultList.reset();
    EXPECT_EQ(submit(QStringLiteral("Buy milk")), QStringLiteral("Buy milk"));
    EXPECT_EQ(store.saved.size(), 1);
}

} // namespace
