/*
 * Tests how the program finds out whether desktop notifications can be shown. A pure function
 * combines two optional bus answers into a status, and an asynchronous check asks a bus and passes
 * the status to a callback. The bus tests take and release the notification service's name
 * themselves, and also cover a dead connection and a context destroyed before the answer.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/NotificationAvailability.h"

using NotificationAvailability::Status;

TEST(NotificationAvailability, StatusFromTheBusAnswers)
{
    const struct
    {
        // An empty value means that question got no answer. One yes is enough for allowed; without
        // a yes, one no gives denied; only two missing answers leave the status undetermined.
        std::optional<bool> hasOwner, activatable;
        Status status;
    } cases[] = {
        {true, false, Status::allowed},       {false, true, Status::allowed},
        {true, std::nullopt, Status::allowed}, {std::nullopt, true, Status::allowed},
        {false, false, Status::denied},       {false, std::nullopt, Status::denied},
        {std::nullopt, false, Status::denied}, {std::nullopt, std::nullopt, Status::undetermined},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotificationAvailability::statusFrom(c.hasOwner, c.activatable), c.status);
}

namespace {

std::optional<Status> ask(const QDBusConnection &bus)
{
    std::optional<Status> answer;
    // Declared after answer, so it is destroyed first and the callback cannot write to a variable
    // that is gone.
    QObject context;
    NotificationAvailability::check(bus, &context, [&](Status s) { answer = s; });
    // Never answered in the caller's stack: the UI thread does not wait on the bus.
    EXPECT_FALSE(answer.has_value());
    // If the wait runs out, the result is empty and the caller's comparison fails as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    return answer;
}

} // namespace

// On the test's private session bus: no server, then one that takes the name.
TEST(NotificationAvailability, FollowsTheNotificationServerOnTheBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A machine without a session bus skips the test instead of failing it.
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    ASSERT_FALSE(bus.interface()->isServiceRegistered(QString::fromLatin1(NotificationAvailability::serviceName)))
        << "the test bus already has a notification server";
    EXPECT_EQ(ask(bus), Status::denied);

    ASSERT_TRUE(bus.registerService(QString::fromLatin1(NotificationAvailability::serviceName)));
    EXPECT_EQ(ask(bus), Status::allowed);
    // Releases the name, so later tests on this bus do not find a server.
    bus.unregisterService(QString::fromLatin1(NotificationAvailability::serviceName));

    // A connection name that was never registered gives a disconnected bus: neither question is
    // answered, yet the callback still runs.
    EXPECT_EQ(ask(QDBusConnection(QStringLiteral("tamsel-no-such-connection"))), Status::undetermined);
}

TEST(NotificationAvailability, NoAnswerAfterTheContextIsGone)
{
    // Lives outside the block, so a late callback would still have a valid variable to set.
    bool answered = false;
    {
        QObject context;
        NotificationAvailability::check(&context, [&](Status) { answered = true; });
    }
    // The event loop first runs here, after the context is gone, which gives a pending answer the
    // chance to arrive.
    QTest::qWait(300);
    EXPECT_FALSE(answered);
}
