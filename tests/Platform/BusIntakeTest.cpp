#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "Platform/BusIntake.h"
#include "Platform/SingleInstance.h"
#include "harness/Eventually.h"
#include "harness/PrivateBus.h"

// Any peer may send the bar a message as large as the bus passes (the session bus's own limits
// allow the largest libdbus takes). The call is refused, and every later call is still answered
// at once.
TEST(BusIntake, AHugeMessageLeavesTheBarListening)
{
    PrivateBus::Options options;
    options.extraConfig = QStringLiteral("<limit name=\"max_incoming_bytes\">1000000000</limit>"
                                         "<limit name=\"max_outgoing_bytes\">1000000000</limit>"
                                         "<limit name=\"max_message_size\">1000000000</limit>");
    PrivateBus bus(options);
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    const SingleInstance::Address address{QStringLiteral("org.example.Bar"), QStringLiteral("/org/example/Bar"),
                                          QStringLiteral("org.example.Bar")};
    QDBusConnection barBus = bus.connect(QStringLiteral("bar"));
    BusIntake::neverStopReading(barBus);
    SingleInstance bar(barBus, address, {QStringLiteral("ShowBar")});
    ASSERT_EQ(bar.claim(), SingleInstance::Claim::Owned);
    int shown = 0;
    bar.onCall = [&](const QString &) { ++shown; };

    QDBusConnection peer = bus.connect(QStringLiteral("peer"));
    const auto call = [&](const QVariantList &arguments, int waitMs) {
        QDBusMessage message = QDBusMessage::createMethodCall(address.service, address.path, address.interface,
                                                              QStringLiteral("ShowBar"));
        message.setArguments(arguments);
        QDBusPendingCall pending = peer.asyncCall(message, waitMs);
        QDBusPendingCallWatcher watcher(pending);
        eventually([&] { return watcher.isFinished(); }, waitMs);
        return pending.reply();
    };

    // Two arrays: one may hold at most 64 MiB.
    const QByteArray half(40 * 1024 * 1024, 'x');
    // Sending and reading 80 MiB takes a while in a sanitizer build on a busy machine.
    EXPECT_EQ(call({half, half}, 120000).type(), QDBusMessage::ErrorMessage);
    for (int i = 1; i <= 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QDBusMessage reply = call({}, 1000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << i << " " << reply.errorName().toStdString();
        EXPECT_LT(clock.elapsed(), 1000);
    }
    EXPECT_TRUE(eventually([&] { return shown == 3; }));
}
