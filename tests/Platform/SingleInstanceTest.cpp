/*
 * Checks how one running instance holds a bus name and how later starts reach it. Instances and
 * callers sit on separate connections of a private bus, because a bus name belongs to a
 * connection. claim() tells whether the name was taken, was already held or there is no bus; calls
 * then arrive at the holder, which filters them and passes accepted ones to onCall. The quitting
 * test uses a separate process, as the holder has to vanish in the middle of a call.
 */
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

#include <gtest/gtest.h>

#include <QProcess>

#include "Platform/AppId.h"
#include "Platform/SingleInstance.h"
#include "harness/ChildDefaults.h"
#include "harness/Eventually.h"
#include "harness/PrivateBus.h"

namespace {

const SingleInstance::Address address{QStringLiteral("org.example.Bar"), QStringLiteral("/org/example/Bar"),
                                      QStringLiteral("org.example.Bar")};

// The reply to a call made from another connection, once it came.
QDBusMessage callFrom(QDBusConnection &caller, QDBusMessage call)
{
    // The call is asynchronous because the instance that answers lives in this same thread;
    // blocking here would keep it from ever replying.
    QDBusPendingCall pending = caller.asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    eventually([&] { return watcher.isFinished(); }, 5000);
    // If nothing came in time, the message is not of type ReplyMessage, so callers see it as not
    // accepted.
    return pending.reply();
}

} // namespace

TEST(SingleInstance, FirstOwnsTheNameLaterOnesFindItTaken)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    SingleInstance first(bus.connect(QStringLiteral("first")), address, {QStringLiteral("Show")});
    SingleInstance second(bus.connect(QStringLiteral("second")), address, {QStringLiteral("Show")});
    EXPECT_EQ(first.claim(), SingleInstance::Claim::Owned);
    EXPECT_EQ(second.claim(), SingleInstance::Claim::Running);
    EXPECT_FALSE(second.owns());

    // Without a bus the instance neither owns the name nor finds another holder, and a call
    // reports that nobody is running.
    SingleInstance offBus(QDBusConnection(QStringLiteral("never connected")), address, {});
    EXPECT_EQ(offBus.claim(), SingleInstance::Claim::Alone);
    EXPECT_EQ(offBus.call(QStringLiteral("Show")), SingleInstance::Outcome::NoneRunning);
}

// Only the listed methods, without arguments, on its own interface, ever reach the program.
TEST(SingleInstance, AnswersOnlyTheListedMethods)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    SingleInstance instance(bus.connect(QStringLiteral("instance")), address,
                            {QStringLiteral("ToggleBar"), QStringLiteral("Quit")});
    // The calls below are addressed to the service name, so it must be owned before the first one
    // is sent.
    ASSERT_EQ(instance.claim(), SingleInstance::Claim::Owned);
    QStringList ran;
    instance.onCall = [&](const QString &method) { ran << method; };
    QDBusConnection caller = bus.connect(QStringLiteral("caller"));

    const auto call = [&](const QString &interface, const QString &member, const QVariantList &args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(address.service, address.path, interface, member);
        m.setArguments(args);
        return callFrom(caller, m);
    };
    // Each refused case breaks one rule alone: an unlisted method, an argument to a listed method,
    // or a listed method on a foreign interface.
    const struct
    {
        QString interface;
        QString member;
        QVariantList args;
        bool accepted;
    } cases[] = {
        {address.interface, QStringLiteral("ToggleBar"), {}, true},
        {address.interface, QStringLiteral("Quit"), {}, true},
        {address.interface, QStringLiteral("ShowAsk"), {}, false},
        {address.interface, QStringLiteral("ToggleBar"), {QStringLiteral("--evil")}, false},
        {QStringLiteral("org.example.Other"), QStringLiteral("ToggleBar"), {}, false},
    };
    for (const auto &c : cases) {
        const QDBusMessage reply = call(c.interface, c.member, c.args);
        // A refusal has to come back as an error reply, so only the reply's type is compared.
        EXPECT_EQ(reply.type() == QDBusMessage::ReplyMessage, c.accepted)
            << c.interface.toStdString() << "." << c.member.toStdString() << " " << reply.errorName().toStdString();
    }
    // A method may run after its reply has gone out, so the reply alone does not prove that it
    // ran. The exact list then shows that the refused calls never got through and that the order
    // was kept.
    EXPECT_TRUE(eventually([&] { return ran.size() >= 2; }));
    EXPECT_EQ(ran, (QStringList{"ToggleBar", "Quit"}));

    // Introspection still answers, and names the listed methods only.
    const QDBusMessage xml = call(QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    ASSERT_EQ(xml.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(xml.arguments().value(0).toString().contains(QStringLiteral("\"ToggleBar\"")));
    EXPECT_FALSE(xml.arguments().value(0).toString().contains(QStringLiteral("ShowAsk")));
}

// A later start that meets an instance on its way out takes the name once it is free, whether
// the instance gave it up first (and refuses what still comes in) or ended without answering.
TEST(SingleInstance, AStartDuringQuitTakesTheNameOnceItIsFree)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    // Uses the application's own id and not the example address, since the child process holds the
    // name under that id.
    const SingleInstance::Address program{AppId::desktopId(), QStringLiteral("/app/tamsel/Tamsel"),
                                          AppId::desktopId()};

    // Ended without answering: the caller hears NoReply, "recipient disconnected".
    QProcess quitting;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the child at the private bus, so that it competes for the name there and not on the
    // user's session bus.
    useOwnBus(env, bus);
    quitting.setProcessEnvironment(env);
    quitting.start(QStringLiteral(TAMSEL_BUILD_DIR "/tests/quitting_instance"));
    // The child's first output is the sign that it holds the name. Claiming earlier could find the
    // name free and give Owned where Running is expected.
    ASSERT_TRUE(quitting.waitForReadyRead(20000)) << "the stand-in never held the name";
    SingleInstance later(bus.connect(QStringLiteral("later")), program, {QStringLiteral("ShowBar")});
    ASSERT_EQ(later.claim(), SingleInstance::Claim::Running);
    // The holder ends during this call. The outcome must be NoneRunning and not a failure, since
    // it tells the caller to claim again, which then succeeds.
    EXPECT_EQ(later.call(QStringLiteral("ShowBar")), SingleInstance::Outcome::NoneRunning);
    EXPECT_EQ(later.claim(), SingleInstance::Claim::Owned);
    quitting.waitForFinished(5000);

    // Given up as it quits: a new start owns the name at once, and a call is not answered as if
    // the quitting one would still do it.
    later.release();
    EXPECT_FALSE(later.owns());
    SingleInstance next(bus.connect(QStringLiteral("next")), program, {QStringLiteral("ShowBar")});
    // Called before next claims the name, while the old holder is still connected, so an answer
    // from it would show up here.
    EXPECT_EQ(next.call(QStringLiteral("ShowBar"), false, 1000), SingleInstance::Outcome::NoneRunning);
    EXPECT_EQ(next.claim(), SingleInstance::Claim::Owned);
}

// A method that would do nothing is refused with the instance's reason, and not run.
TEST(SingleInstance, ADeclinedCallCarriesTheReason)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    SingleInstance instance(bus.connect(QStringLiteral("instance")), address,
                            {QStringLiteral("ShowAsk"), QStringLiteral("ShowBar")});
    ASSERT_EQ(instance.claim(), SingleInstance::Claim::Owned);
    QStringList ran;
    instance.onCall = [&](const QString &method) { ran << method; };
    // An empty string lets the method run; any other text refuses it and becomes the error message
    // the caller receives.
    instance.refusal = [](const QString &method) {
        return method == QLatin1String("ShowAsk") ? QStringLiteral("Ask is not on the bar") : QString();
    };
    QDBusConnection callerBus = bus.connect(QStringLiteral("caller"));
    const QDBusMessage declined = callFrom(
        callerBus, QDBusMessage::createMethodCall(address.service, address.path, address.interface, "ShowAsk"));
    EXPECT_EQ(declined.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(declined.errorMessage(), QStringLiteral("Ask is not on the bar"));
    const QDBusMessage done = callFrom(
        callerBus, QDBusMessage::createMethodCall(address.service, address.path, address.interface, "ShowBar"));
    EXPECT_EQ(done.type(), QDBusMessage::ReplyMessage);
    // Once ShowBar has run, the earlier ShowAsk would be in the list as well had it been let
    // through, so the exact comparison covers both.
    EXPECT_TRUE(eventually([&] { return !ran.isEmpty(); }));
    EXPECT_EQ(ran, QStringList{QStringLiteral("ShowBar")});
}
