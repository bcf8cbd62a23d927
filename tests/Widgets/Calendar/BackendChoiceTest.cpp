/*
 * Checks how CalendarBackends chooses between a calendar server's store and a folder store. In
 * automatic mode the server comes first: its pending status is passed on, a grant uses its
 * calendars, and a refusal moves on to the folder. A fixed choice has no such fallback. Most tests
 * use two fakes whose calendars carry different identifiers, so the identifier returned tells
 * which store answered. Status changes reach the chooser through the stores' changed() signal or
 * through an access request.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/CalendarBackends.h"
#include "Platform/EdsCalendarStore.h"
#include "fakes/FakeCalendarStore.h"

namespace {

using Authorization = CalendarStore::Authorization;
using EntityType = CalendarStore::EntityType;
using Choice = CalendarBackends::Choice;

// Keeps plain pointers to the fakes that chosen owns, so a test can change their status after the
// choice is made. A pointer stays null until its factory has run, which shows whether that store
// was built at all. The factories capture this, so the object must stay where it was constructed.
struct Backends
{
    FakeCalendarStore *eds = nullptr;
    FakeCalendarStore *folder = nullptr;
    std::unique_ptr<CalendarBackends> chosen;

    explicit Backends(Choice choice, Authorization edsStatus = Authorization::notDetermined,
                      Authorization folderStatus = Authorization::granted)
    {
        chosen = std::make_unique<CalendarBackends>(
            choice,
            [this, edsStatus] {
                auto s = std::make_unique<FakeCalendarStore>();
                s->events = s->tasks = edsStatus;
                s->eventCalendars = {{QStringLiteral("eds"), QStringLiteral("Personal"), {}}};
                // Taken before the return hands the store over; afterwards this is the test's only
                // way to reach it.
                eds = s.get();
                return s;
            },
            [this, folderStatus] {
                auto s = std::make_unique<FakeCalendarStore>();
                s->events = s->tasks = folderStatus;
                s->eventCalendars = {{QStringLiteral("folder"), QStringLiteral("Files"), {}}};
                folder = s.get();
                return s;
            });
    }
    QString calendar() const
    {
        const auto list = chosen->calendars(EntityType::event);
        return list.isEmpty() ? QString() : list.first().identifier;
    }
};

TEST(CalendarBackends, ChoiceFromTheDefaults)
{
    EXPECT_EQ(CalendarBackends::choiceFrom(QStringLiteral("eds")), Choice::eds);
    EXPECT_EQ(CalendarBackends::choiceFrom(QStringLiteral("folder")), Choice::folder);
    EXPECT_EQ(CalendarBackends::choiceFrom(QStringLiteral("auto")), Choice::automatic);
    // The match is exact: upper case counts as unknown, and anything unknown or empty means
    // automatic.
    EXPECT_EQ(CalendarBackends::choiceFrom(QStringLiteral("EDS")), Choice::automatic);
    EXPECT_EQ(CalendarBackends::choiceFrom(QString()), Choice::automatic);
}

TEST(CalendarBackends, AutomaticWaitsForTheServerThenFallsBackToTheFolder)
{
    Backends b(Choice::automatic);
    // The folder would be granted already, but a server that has not answered is waited for, not
    // skipped.
    EXPECT_EQ(b.chosen->authorizationStatus(EntityType::event), Authorization::notDetermined);
    EXPECT_TRUE(b.calendar().isEmpty());

    // The server answers: its calendars.
    QSignalSpy changed(b.chosen.get(), &CalendarStore::changed);
    b.eds->events = Authorization::granted;
    // Setting the fake's status tells nobody; the signal makes the chooser look again.
    emit b.eds->changed();
    EXPECT_EQ(b.chosen->authorizationStatus(EntityType::event), Authorization::granted);
    EXPECT_EQ(b.calendar(), QStringLiteral("eds"));
    // The switch is announced to listeners once, not once for the status and again for the
    // calendars.
    EXPECT_EQ(changed.size(), 1);

    // The server refuses: the folder.
    b.eds->events = Authorization::denied;
    emit b.eds->changed();
    EXPECT_EQ(b.calendar(), QStringLiteral("folder"));
    // An optional tells "not answered yet" from an answer with no events, which is what the fake
    // may well give.
    std::optional<QList<CalendarEvent>> got;
    b.chosen->fetchEvents({}, {}, [&](QList<CalendarEvent> l) { got = l; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 1000));
    EXPECT_EQ(b.folder->eventFetches.size(), 1);
    EXPECT_TRUE(b.eds->eventFetches.isEmpty());
}

TEST(CalendarBackends, AskingAgainTriesTheServerThenTheFolder)
{
    // The server has refused and the folder has not been asked, so the status seen from outside is
    // the folder's.
    Backends b(Choice::automatic, Authorization::denied, Authorization::notDetermined);
    EXPECT_EQ(b.chosen->authorizationStatus(EntityType::event), Authorization::notDetermined);
    b.eds->afterRequest = Authorization::denied;
    b.folder->afterRequest = Authorization::granted;
    bool done = false;
    // One request covers both stores: the server is asked first, its refusal passes the question
    // to the folder, and done is called when that is settled.
    b.chosen->requestFullAccess(EntityType::event, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));
    EXPECT_EQ(b.eds->accessRequests, 1);
    EXPECT_EQ(b.folder->accessRequests, 1);
    EXPECT_EQ(b.chosen->authorizationStatus(EntityType::event), Authorization::granted);

    // A server that comes up is taken when asked again.
    Backends later(Choice::automatic, Authorization::denied, Authorization::notDetermined);
    later.eds->afterRequest = Authorization::granted;
    done = false;
    later.chosen->requestFullAccess(EntityType::event, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 1000));
    EXPECT_EQ(later.calendar(), QStringLiteral("eds"));
    // A grant from the server ends the request, so the folder is not asked.
    EXPECT_EQ(later.folder->accessRequests, 0);
}

TEST(CalendarBackends, AServerLibraryThatCannotBeLoadedCountsAsARefusal)
{
    FakeCalendarStore *folder = nullptr;
    CalendarBackends chosen(
        Choice::automatic,
        [] {
            // The loader returns null, as it would where the library is not installed. The real
            // store is used here, so its own handling of that is tested too.
            return std::make_unique<EdsCalendarStore>(EdsCalendarStore::Limits(),
                                                      [] { return static_cast<const EdsLibrary *>(nullptr); });
        },
        [&folder] {
            auto s = std::make_unique<FakeCalendarStore>();
            s->eventCalendars = {{QStringLiteral("folder"), QStringLiteral("Files"), {}}};
            folder = s.get();
            return s;
        });
    // The library is not looked for during construction, so the status is still open at this
    // point.
    EXPECT_EQ(chosen.authorizationStatus(EntityType::event), Authorization::notDetermined);
    // Asked before the library is looked for: answered once it is known missing.
    bool done = false;
    chosen.requestFullAccess(EntityType::event, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    // The folder store must exist by now, as the request could be answered only by falling back to
    // it.
    ASSERT_TRUE(folder);
    EXPECT_EQ(chosen.authorizationStatus(EntityType::event), Authorization::granted);
    // value(0) gives an empty calendar for an empty list, so a failure shows as a wrong identifier
    // and not as a crash.
    EXPECT_EQ(chosen.calendars(EntityType::event).value(0).identifier, QStringLiteral("folder"));

    // The missing server's own answers are empty, never pending.
    EdsCalendarStore missing(EdsCalendarStore::Limits(), [] { return static_cast<const EdsLibrary *>(nullptr); });
    QSignalSpy changed(&missing, &CalendarStore::changed);
    // The spy is attached after construction, so this also needs the refusal to be announced
    // later, from the event loop.
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(missing.authorizationStatus(EntityType::reminder), Authorization::denied);
    // Tells a callback that never came from one that reported false; the save must fail, but it
    // must answer.
    std::optional<bool> saved;
    missing.saveNewReminder(QStringLiteral("Milk"), QStringLiteral("list"), [&](bool ok) { saved = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 1000));
    EXPECT_FALSE(*saved);
}

TEST(CalendarBackends, AFixedChoiceUsesOnlyItsBackend)
{
    // The server refuses and the folder would be granted, yet the refusal stands and the folder's
    // factory is not run.
    Backends eds(Choice::eds, Authorization::denied);
    EXPECT_EQ(eds.chosen->authorizationStatus(EntityType::event), Authorization::denied);
    EXPECT_EQ(eds.folder, nullptr);
    // The granted status belongs to the server here; even so, its store is not built.
    Backends folder(Choice::folder, Authorization::granted);
    EXPECT_EQ(folder.calendar(), QStringLiteral("folder"));
    EXPECT_EQ(folder.eds, nullptr);
}

} // namespace
