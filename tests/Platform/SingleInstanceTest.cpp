#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

#include <gtest/gtest.h>

#include "Platform/SingleInstance.h"
#include "harness/Eventually.h"
#include "harness/PrivateBus.h"

namespace {

const SingleInstance::Address address{QStringLiteral("org.example.Bar"), QStringLiteral("/org/example/Bar"),
                                      QStringLiteral("org.example.Bar")};

// The reply to a call made from another connection, once it came.
QDBusMessage callFrom(QDBusConnection &caller, QDBusMessage call)
{
    QDBusPendingCall pending = caller.asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    eventually([&] { return watcher.isFinished(); }, 5000);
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
    ASSERT_EQ(instance.claim(), SingleInstance::Claim::Owned);
    QStringList ran;
    instance.onCall = [&](const QString &method) { ran << method; };
    QDBusConnection caller = bus.connect(QStringLiteral("caller"));

    const auto call = [&](const QString &interface, const QString &member, const QVariantList &args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(address.service, address.path, interface, member);
        m.setArguments(args);
        return callFrom(caller, m);
    };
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
        EXPECT_EQ(reply.type() == QDBusMessage::ReplyMessage, c.accepted)
            << c.interface.toStdString() << "." << c.member.toStdString() << " " << reply.errorName().toStdString();
    }
    EXPECT_TRUE(eventually([&] { return ran.size() >= 2; }));
    EXPECT_EQ(ran, (QStringList{"ToggleBar", "Quit"}));

    // Introspection still answers, and names the listed methods only.
    const QDBusMessage xml = call(QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    ASSERT_EQ(xml.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(xml.arguments().value(0).toString().contains(QStringLiteral("\"ToggleBar\"")));
    EXPECT_FALSE(xml.arguments().value(0).toString().contains(QStringLiteral("ShowAsk")));
}
