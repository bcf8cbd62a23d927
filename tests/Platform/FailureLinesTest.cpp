/*
 * Checks that a desktop service that stops answering is logged once, and once more when it answers
 * again. Each of three services is wrapped in a Source, whose serve switches it between answering
 * and failing and whose look makes the client read once. The test runs the same sequence on each:
 * fail, look several times, recover, look again, comparing the whole log after both halves. Looks
 * must be finished before the log is compared, so the bus sources wait for the client's signal.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Platform/EdsCalendarStore.h"
#include "Platform/PortalKeyGrabber.h"
#include "Widgets/VPN/VPNService.h"
#include "harness/Eventually.h"
#include "harness/FreshPreferences.h"
#include "harness/LogLines.h"
#include "harness/PrivateBus.h"
#include "harness/StandInNetworkManager.h"
#include "harness/StandInShortcutsPortal.h"

namespace {

// A desktop service as its client reads it: `look` reads once, to the end of the read; `serve`
// makes the service answer from then on, or fail.
struct Source
{
    std::function<void()> look;
    std::function<void(bool)> serve;
    // Keeps alive what look and serve work on. For the two bus sources they hold only a raw
    // pointer into it, so it has to last as long as they do.
    std::shared_ptr<void> held;
};

// NetworkManager: missing from the bus, then there with no connections.
Source networkManager()
{
    struct State
    {
        FreshPreferences prefs;
        PrivateBus bus;
        StandInNetworkManager nm;
        std::optional<QDBusConnection> server;
        std::unique_ptr<VPNService> service;
    };
    auto s = std::make_shared<State>();
    VPNService::Options options;
    options.prefs = s->prefs.prefs.get();
    options.bus = s->bus.connect(QStringLiteral("client"));
    options.samples = false;
    // Far below the 5 s that look waits, so a call that gets no answer still ends within one look.
    options.callTimeout = std::chrono::milliseconds(500);
    options.refreshAddress = [] {};
    options.countryName = [] { return std::optional<QString>(); };
    options.flag = [] { return QString(); };
    s->service = std::make_unique<VPNService>(options);
    s->server = s->bus.connect(QStringLiteral("nm"));
    // The object is in place from the start, but the client addresses it by service name. Until
    // serve claims that name the call ends in NameHasNoOwner, the error the log line must carry.
    s->server->registerVirtualObject(QStringLiteral("/org/freedesktop/NetworkManager"), &s->nm,
                                     QDBusConnection::SubPath);
    State *state = s.get();
    return {[state] {
                // The spy is set before the refresh, so that a quick answer is not missed, and the
                // wait makes look return only after the read has ended.
                QSignalSpy refreshed(state->service.get(), &VPNService::refreshed);
                state->service->refresh();
                ASSERT_TRUE(refreshed.wait(5000));
            },
            [state](bool up) {
                if (up)
                    ASSERT_TRUE(state->server->registerService(QStringLiteral("org.freedesktop.NetworkManager")));
                else
                    state->server->unregisterService(QStringLiteral("org.freedesktop.NetworkManager"));
            },
            s};
}

// The global shortcuts portal: takes the request for a session and never answers it, then
// answers.
Source shortcutsPortal()
{
    struct State
    {
        PrivateBus bus;
        std::unique_ptr<StandInShortcutsPortal> portal;
        std::unique_ptr<PortalKeyGrabber> grabber;
    };
    auto s = std::make_shared<State>();
    // The portal stays on the bus in both states and only its answers are switched. The failure is
    // therefore silence, and the log speaks of no answer in time, not of a missing name.
    s->portal = std::make_unique<StandInShortcutsPortal>(s->bus.connect(QStringLiteral("portal")));
    s->grabber = std::make_unique<PortalKeyGrabber>(s->bus.connect(QStringLiteral("app")), QString());
    // Both timeouts are 200 ms, so an unanswered request finishes well before the 5 s in look run
    // out.
    s->grabber->setAnswerTimeouts(std::chrono::milliseconds(200), std::chrono::milliseconds(200));
    State *state = s.get();
    return {[state] {
                QSignalSpy finished(state->grabber.get(), &PortalKeyGrabber::bindingFinished);
                const auto handle = state->grabber->grab(1, QLatin1Char('l'), Qt::AltModifier);
                ASSERT_TRUE(handle);
                ASSERT_TRUE(finished.wait(5000));
                // Gives the key back, so the next look has to grab it anew and goes through
                // another binding.
                state->grabber->release(*handle);
                // Lets the event loop run briefly after the release, before the next grab starts.
                QTest::qWait(20);
            },
            [state](bool up) { state->portal->answerSessions = up; }, s};
}

// The calendar server's client library, with a server that does not answer, then does.
struct FakeCalendars final : EdsCalendarBackend
{
    // Static, because the store makes its backend through the library's factory and the test never
    // holds a pointer to it. The source's lambdas reach both values through the class.
    static inline Authorization status = Authorization::notDetermined;
    static inline std::function<void()> changed;

    Authorization authorizationStatus() const override { return status; }
    // The requests below drop their callbacks and never answer; the test works through the status
    // and the change callback alone.
    void requestFullAccess(std::function<void()>) override {}
    QList<CalendarInfo> calendars(EntityType) const override { return {}; }
    std::optional<CalendarInfo> defaultCalendarForNewReminders() const override { return std::nullopt; }
    void fetchEvents(const QDateTime &, const QDateTime &, CalendarStore::EventsDone) override {}
    void fetchIncompleteReminders(const std::optional<QStringList> &, CalendarStore::RemindersDone) override {}
    void saveNewReminder(const QString &, const QString &, CalendarStore::Done) override {}
    void completeReminder(const Reminder &, CalendarStore::Done) override {}
};

const EdsLibrary fakeCalendarLibrary{
    [](EdsCalendarLimits, std::function<void()> changed) -> EdsCalendarBackend * {
        // Keeps the store's callback, so that the test can report a change as the library would.
        // Its being set also shows that the backend has been made.
        FakeCalendars::changed = std::move(changed);
        return new FakeCalendars;
    },
    nullptr, nullptr};

Source calendarServer()
{
    // Cleared first, so the wait below sees the callback of this store and not one left by an
    // earlier store.
    FakeCalendars::changed = nullptr;
    auto store = std::make_shared<EdsCalendarStore>(EdsCalendarStore::Limits(),
                                                    [] { return &fakeCalendarLibrary; });
    // The backend need not exist yet when the store's constructor returns, and without the
    // callback look would do nothing.
    EXPECT_TRUE(eventually([] { return bool(FakeCalendars::changed); }, 5000));
    return {[] {
                // Only reports that something changed; what the store then finds is the status
                // that serve has set.
                if (FakeCalendars::changed)
                    FakeCalendars::changed();
            },
            [](bool up) {
                FakeCalendars::status = up ? CalendarStore::Authorization::granted
                                           : CalendarStore::Authorization::denied;
            },
            store};
}

} // namespace

// Each desktop service leaves one line when it starts failing, none while it stays down, and
// one when it answers again, in its family's category.
TEST(FailureLines, EachSourceSaysOnceWhenItFailsAndOnceWhenItRecovers)
{
    const struct
    {
        const char *category;
        // A function and not a finished Source, so each service is set up in its own turn of the
        // loop and torn down before the next.
        std::function<Source()> make;
        const char *failed;
        const char *recovered;
    } cases[] = {
        {"tamsel.vpn", networkManager, "NetworkManager failed: org.freedesktop.DBus.Error.NameHasNoOwner",
         "NetworkManager reads again"},
        {"tamsel.hotkeys", shortcutsPortal, "shortcuts portal failed: no answer in time",
         "shortcuts portal reads again"},
        {"tamsel.calendar", calendarServer, "calendar server failed: no answer", "calendar server reads again"},
    };
    for (const auto &c : cases) {
        Source source = c.make();
        // Created before serve first switches the service off, so it is in place for the whole
        // sequence.
        LogLines lines(c.category);
        source.serve(false);
        // One look would be enough to fail; the other two show that a service staying down adds no
        // further lines.
        for (int tick = 0; tick < 3; ++tick)
            source.look();
        // Compares the complete log of the category, so an extra line fails the test just as a
        // missing one does.
        EXPECT_EQ(lines.all().join(QLatin1Char('\n')).toStdString(), c.failed) << c.category;
        source.serve(true);
        for (int tick = 0; tick < 2; ++tick)
            source.look();
        // The failure line is still the first, followed by a single recovery line, although the
        // service was read twice after it came back.
        EXPECT_EQ(lines.all().join(QLatin1Char('\n')).toStdString(), std::string(c.failed) + '\n' + c.recovered)
            << c.category;
    }
}
