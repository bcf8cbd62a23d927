#include <QDBusConnectionInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Platform/PortalKeyGrabber.h"
#include "harness/Eventually.h"
#include "harness/PrivateBus.h"
#include "harness/StandInShortcutsPortal.h"

namespace {

constexpr Qt::KeyboardModifiers altSuper = Qt::AltModifier | Qt::MetaModifier;

// Everything this connection sent has reached the bus before what is sent after it.
void flush(QDBusConnection &bus)
{
    bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

} // namespace

TEST(PortalKeyGrabber, TriggersInThePortalsForm)
{
    const struct
    {
        QChar letter;
        Qt::KeyboardModifiers modifiers;
        const char *trigger;
    } cases[] = {
        {'l', altSuper, "ALT+LOGO+l"},
        {'M', Qt::ControlModifier | Qt::ShiftModifier, "CTRL+SHIFT+m"},
        {'3', Qt::NoModifier, "3"},
        {QChar(0xe9), altSuper, ""}, // no key name of its own in the portal's form
    };
    for (const auto &c : cases)
        EXPECT_EQ(PortalKeyGrabber::trigger(c.letter, c.modifiers), QLatin1String(c.trigger)) << c.trigger;
}

TEST(PortalKeyGrabber, BindsTheKeysAndHearsOnlyItsPortalAndSession)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    StandInShortcutsPortal portal(bus.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.isUp());
    PortalKeyGrabber grabber(bus.connect(QStringLiteral("app")), QStringLiteral("app.tamsel.Tamsel"));
    EXPECT_EQ(grabber.route(), GlobalKeyGrabber::Route::Unknown);

    grabber.describe(1, QStringLiteral("toggle-bar"), QStringLiteral("Show or hide the bar"));
    grabber.describe(3, QStringLiteral("show-ask"), QStringLiteral("Ask"));
    const auto h1 = grabber.grab(1, QLatin1Char('l'), altSuper);
    const auto h3 = grabber.grab(3, QLatin1Char('i'), altSuper);
    ASSERT_TRUE(h1 && h3);
    ASSERT_TRUE(eventually([&] { return grabber.isBound(); }, 5000));
    EXPECT_EQ(grabber.route(), GlobalKeyGrabber::Route::Portal);
    EXPECT_EQ(portal.registeredIds, QStringList{QStringLiteral("app.tamsel.Tamsel")});
    EXPECT_EQ(portal.sessionsCreated, 1);
    const QList<PortalShortcut> expected{
        {QStringLiteral("toggle-bar"),
         {{"description", QStringLiteral("Show or hide the bar")}, {"preferred_trigger", QStringLiteral("ALT+LOGO+l")}}},
        {QStringLiteral("show-ask"),
         {{"description", QStringLiteral("Ask")}, {"preferred_trigger", QStringLiteral("ALT+LOGO+i")}}},
    };
    EXPECT_EQ(portal.bound, expected);
    EXPECT_EQ(portal.session, grabber.session());

    QSignalSpy pressed(&grabber, &GlobalKeyGrabber::pressed);
    // Not ours: another session's press, a shortcut we never bound, and a look-alike signal
    // from a connection that is not the portal.
    portal.activate(QStringLiteral("show-ask"), QStringLiteral("/org/freedesktop/portal/desktop/session/1_1/other"));
    portal.activate(QStringLiteral("show-quick-send"));
    QDBusConnection impostor = bus.connect(QStringLiteral("impostor"));
    QDBusMessage fake = QDBusMessage::createSignal(QLatin1String(StandInShortcutsPortal::root),
                                                   QLatin1String(PortalKeyGrabber::shortcutsInterface),
                                                   QStringLiteral("Activated"));
    fake << QVariant::fromValue(QDBusObjectPath(grabber.session())) << QStringLiteral("toggle-bar") << quint64(1)
         << QVariantMap();
    impostor.send(fake);
    flush(impostor);
    // Ours, after all of them.
    portal.activate(QStringLiteral("show-ask"));
    ASSERT_TRUE(eventually([&] { return !pressed.isEmpty(); }, 5000));
    QTest::qWait(100);
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.first().first().toUInt(), 3u);

    // All keys given back closes the session; claiming again binds in a new one.
    const QString first = grabber.session();
    grabber.release(*h1);
    grabber.release(*h3);
    ASSERT_TRUE(eventually([&] { return portal.closedSessions.contains(first); }, 5000));
    EXPECT_FALSE(grabber.isBound());
    ASSERT_TRUE(grabber.grab(1, QLatin1Char('l'), altSuper));
    ASSERT_TRUE(eventually([&] { return grabber.isBound(); }, 5000));
    EXPECT_EQ(portal.sessionsCreated, 2);
    EXPECT_NE(grabber.session(), first);
    EXPECT_EQ(portal.bound.size(), 1);
}

TEST(PortalKeyGrabber, NoPortalMeansNoKeys)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    PortalKeyGrabber grabber(bus.connect(QStringLiteral("app")), QStringLiteral("app.tamsel.Tamsel"));
    QSignalSpy changed(&grabber, &GlobalKeyGrabber::routeChanged);
    ASSERT_TRUE(eventually([&] { return grabber.route() == GlobalKeyGrabber::Route::None; }, 5000));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(grabber.grab(1, QLatin1Char('l'), altSuper).has_value());
}

// The portal may come up after the bar, and may restart under it: each new portal gets the keys
// bound in a session of its own, and from then on only its presses count.
TEST(PortalKeyGrabber, BindsAgainInEachPortalThatTakesTheName)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    PortalKeyGrabber grabber(bus.connect(QStringLiteral("app")), QStringLiteral("app.tamsel.Tamsel"));
    ASSERT_TRUE(eventually([&] { return grabber.route() == GlobalKeyGrabber::Route::None; }, 5000));
    QSignalSpy pressed(&grabber, &GlobalKeyGrabber::pressed);

    auto first = std::make_unique<StandInShortcutsPortal>(bus.connect(QStringLiteral("portal1")));
    ASSERT_TRUE(first->isUp());
    ASSERT_TRUE(eventually([&] { return grabber.route() == GlobalKeyGrabber::Route::Portal; }, 5000));
    grabber.describe(1, QStringLiteral("toggle-bar"), QStringLiteral("Show or hide the bar"));
    ASSERT_TRUE(grabber.grab(1, QLatin1Char('l'), altSuper));
    ASSERT_TRUE(eventually([&] { return grabber.isBound(); }, 5000));
    EXPECT_EQ(first->registeredIds, QStringList{QStringLiteral("app.tamsel.Tamsel")});
    first->activate(QStringLiteral("toggle-bar"));
    ASSERT_TRUE(eventually([&] { return pressed.size() == 1; }, 5000));

    // The restart: the old portal lets go of the name and a new one takes it.
    QDBusConnection oldConnection = bus.connect(QStringLiteral("portal1"));
    const QString oldSession = first->session;
    first.reset();
    StandInShortcutsPortal second(bus.connect(QStringLiteral("portal2")));
    ASSERT_TRUE(second.isUp());
    ASSERT_TRUE(eventually([&] { return grabber.isBound() && second.sessionsCreated == 1; }, 5000));
    EXPECT_EQ(grabber.route(), GlobalKeyGrabber::Route::Portal);
    EXPECT_EQ(second.registeredIds, QStringList{QStringLiteral("app.tamsel.Tamsel")});
    EXPECT_EQ(second.bound.value(0).id, QStringLiteral("toggle-bar"));
    EXPECT_EQ(grabber.session(), second.session);

    // The old portal's connection is still on the bus: a press it sends for the old session is
    // not ours any more; the new portal's is.
    QDBusMessage stale = QDBusMessage::createSignal(QLatin1String(StandInShortcutsPortal::root),
                                                    QLatin1String(PortalKeyGrabber::shortcutsInterface),
                                                    QStringLiteral("Activated"));
    stale << QVariant::fromValue(QDBusObjectPath(oldSession)) << QStringLiteral("toggle-bar") << quint64(1)
          << QVariantMap();
    oldConnection.send(stale);
    flush(oldConnection);
    second.activate(QStringLiteral("toggle-bar"));
    ASSERT_TRUE(eventually([&] { return pressed.size() >= 2; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(pressed.size(), 2);
}

// Whatever the portal does with a request, the grabber ends up knowing the answer, and asks
// again when the keys are claimed anew.
TEST(PortalKeyGrabber, EveryAnswerOrItsAbsenceEndsTheBinding)
{
    const struct
    {
        const char *name;
        bool answerSessions;
        uint bindCode;
        GlobalKeyGrabber::Answer answer;
        // The session made is given back at once: the portal's answer came too late to use it.
        bool closed;
    } cases[] = {
        {"bound", true, 0, GlobalKeyGrabber::Answer::Granted, false},
        {"dialog cancelled", true, 1, GlobalKeyGrabber::Answer::Cancelled, false},
        {"refused", true, 2, GlobalKeyGrabber::Answer::Failed, false},
        {"session never answered", false, 0, GlobalKeyGrabber::Answer::Failed, true},
    };
    for (const auto &c : cases) {
        PrivateBus bus;
        ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
        StandInShortcutsPortal portal(bus.connect(QStringLiteral("portal")));
        portal.answerSessions = c.answerSessions;
        portal.bindCode = c.bindCode;
        PortalKeyGrabber grabber(bus.connect(QStringLiteral("app")), {});
        grabber.setAnswerTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
        QSignalSpy finished(&grabber, &PortalKeyGrabber::bindingFinished);
        const auto handle = grabber.grab(1, QLatin1Char('l'), altSuper);
        ASSERT_TRUE(handle) << c.name;
        ASSERT_TRUE(eventually([&] { return finished.size() == 1; }, 5000)) << c.name;
        EXPECT_EQ(grabber.answer(), c.answer) << c.name;
        ASSERT_EQ(portal.sessionsMade.size(), 1) << c.name;
        EXPECT_TRUE(eventually([&] { return portal.closedSessions.contains(portal.sessionsMade.first()) == c.closed; },
                               1000))
            << c.name;
        EXPECT_EQ(portal.closedRequests.size(), c.closed ? 1 : 0) << c.name;
        // The same keys are not asked for again on their own...
        QTest::qWait(400);
        EXPECT_EQ(portal.sessionsCreated, 1) << c.name;
        // ...but once given back and claimed again, they are.
        portal.answerSessions = true;
        portal.bindCode = 0;
        grabber.release(*handle);
        QTest::qWait(50);
        ASSERT_TRUE(grabber.grab(1, QLatin1Char('l'), altSuper));
        EXPECT_TRUE(eventually([&] { return grabber.isBound(); }, 5000)) << c.name;
        EXPECT_EQ(portal.sessionsCreated, 2) << c.name;
    }
}
