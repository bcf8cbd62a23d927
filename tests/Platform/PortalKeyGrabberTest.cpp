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
