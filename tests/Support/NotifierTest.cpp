#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "Support/Notifier.h"
#include "harness/NotificationServer.h"
#include "harness/PrivateBus.h"

namespace {

const QStringList kAll{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};

// A notifier talking to a stand-in server on a bus of the test's own.
class NotifierTest : public ::testing::Test
{
protected:
    void start(const QStringList &caps = kAll, bool identity = true)
    {
        ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
        server = std::make_unique<NotificationServer>(bus.connect(QStringLiteral("server")), caps);
        ASSERT_TRUE(server->isRegistered());
        makeNotifier(identity);
    }
    void makeNotifier(bool identity = true)
    {
        notifier = std::make_unique<DBusNotifier>(DBusNotifier::Options{
            bus.connect(QStringLiteral("client")), [identity] { return identity; },
            [this](const QUrl &url) { opened.append(url); }});
        notifier->setUp();
    }
    bool waitForCalls(qsizetype n) { return QTest::qWaitFor([&] { return server->calls.size() >= n; }, 3000); }

    PrivateBus bus;
    std::unique_ptr<NotificationServer> server;
    std::unique_ptr<DBusNotifier> notifier;
    QList<QUrl> opened;
};

TEST_F(NotifierTest, NotifyCarriesTheProgramsIdentityAndTheServersDefaults)
{
    start();
    notifier->post(QStringLiteral("water-1"), QStringLiteral("Time to drink"), QStringLiteral("Glass 3 of 8"));
    ASSERT_TRUE(waitForCalls(1));
    const NotificationServer::Call &c = server->calls[0];
    EXPECT_EQ(c.appName, QStringLiteral("Tamsel"));
    EXPECT_EQ(c.replacesId, 0u);
    EXPECT_EQ(c.summary, QStringLiteral("Time to drink"));
    EXPECT_EQ(c.body, QStringLiteral("Glass 3 of 8"));
    EXPECT_EQ(c.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("app.tamsel.Tamsel"));
    // Timeout and sound are the server's choice.
    EXPECT_EQ(c.expireTimeout, -1);
    EXPECT_FALSE(c.hints.contains(QStringLiteral("sound-name")));
    EXPECT_FALSE(c.hints.contains(QStringLiteral("suppress-sound")));
    EXPECT_TRUE(c.actions.isEmpty());
    EXPECT_EQ(server->capabilityQuestions, 1);
}

TEST_F(NotifierTest, AnEqualIdentifierReplacesEvenWhileTheFirstIsUnanswered)
{
    start();
    // The second post goes out before the server answered the first.
    notifier->post(QStringLiteral("parcel-1"), QStringLiteral("Out for delivery"), QString());
    notifier->post(QStringLiteral("parcel-1"), QStringLiteral("Delivered"), QString());
    notifier->post(QStringLiteral("parcel-2"), QStringLiteral("Shipped"), QString());
    ASSERT_TRUE(waitForCalls(3));
    notifier->post(QStringLiteral("parcel-2"), QStringLiteral("In transit"), QString());
    ASSERT_TRUE(waitForCalls(4));

    QHash<QString, uint> idOf;
    for (const auto &c : std::as_const(server->calls))
        idOf.insert(c.summary, c.id);
    EXPECT_EQ(server->calls[0].replacesId, 0u);
    EXPECT_EQ(idOf.value(QStringLiteral("Delivered")), idOf.value(QStringLiteral("Out for delivery")));
    EXPECT_EQ(idOf.value(QStringLiteral("In transit")), idOf.value(QStringLiteral("Shipped")));
    EXPECT_NE(idOf.value(QStringLiteral("Shipped")), idOf.value(QStringLiteral("Delivered")));
}

TEST_F(NotifierTest, ActionsFollowTheLinkTheCategoryAndTheServersCapabilities)
{
    const QUrl zoom(QStringLiteral("https://zoom.us/j/1"));
    struct Case
    {
        bool serverActs;
        QUrl url;
        QString category;
        QStringList actions;
    } cases[] = {
        {true, zoom, Notifier::meetingCategory,
         {QStringLiteral("default"), QStringLiteral("Open"), QStringLiteral("TAMSEL_JOIN"), QStringLiteral("Join")}},
        {true, zoom, QString(), {QStringLiteral("default"), QStringLiteral("Open")}},
        {true, QUrl(), QString(), {}},
        // A link that may not be opened gets no action to open it.
        {true, QUrl(QStringLiteral("file:///etc/passwd")), QString(), {}},
        {false, zoom, Notifier::meetingCategory, {}},
    };
    for (const Case &c : cases) {
        PrivateBus own;
        ASSERT_TRUE(own.isUp());
        NotificationServer server(own.connect(QStringLiteral("server")),
                                  c.serverActs ? kAll : QStringList{QStringLiteral("body")});
        DBusNotifier notifier({own.connect(QStringLiteral("client")), [] { return true; }, [](const QUrl &) {}});
        notifier.setUp();
        notifier.post(QStringLiteral("meeting-x"), QStringLiteral("Standup"), QStringLiteral("Soon"), c.url, c.category);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.calls.isEmpty(); }, 3000));
        EXPECT_EQ(server.calls[0].actions, c.actions) << c.url.toString().toStdString();
    }
}

TEST_F(NotifierTest, AClickOpensOnlyWebLinks)
{
    start();
    const QUrl web(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    notifier->post(QStringLiteral("a"), QStringLiteral("Web"), QString(), web, Notifier::meetingCategory);
    notifier->post(QStringLiteral("b"), QStringLiteral("File"), QString(), QUrl(QStringLiteral("file:///home/u/x.sh")));
    notifier->post(QStringLiteral("c"), QStringLiteral("Script"), QString(), QUrl(QStringLiteral("javascript:alert(1)")));
    notifier->post(QStringLiteral("d"), QStringLiteral("None"), QString());
    ASSERT_TRUE(waitForCalls(4));
    for (const auto &c : std::as_const(server->calls)) {
        server->invokeAction(c.id, QStringLiteral("default"));
        server->invokeAction(c.id, Notifier::joinAction);
    }
    const uint webId = server->calls[0].id;
    server->invokeAction(webId, QStringLiteral("snooze"));
    // The server's signals arrive in order: once this last click is heard, so were all before it.
    server->invokeAction(webId, QStringLiteral("default"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() >= 3; }, 3000));
    EXPECT_EQ(opened, (QList<QUrl>{web, web, web}));

    // Once the notification is gone, its link is forgotten.
    server->close(webId);
    server->invokeAction(webId, QStringLiteral("default"));
    notifier->post(QStringLiteral("e"), QStringLiteral("Later"), QString(), web);
    ASSERT_TRUE(waitForCalls(5));
    server->invokeAction(server->calls[4].id, QStringLiteral("default"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() >= 4; }, 3000));
    EXPECT_EQ(opened.size(), 4);
}

TEST_F(NotifierTest, ClicksReportedByAnyoneButTheServerAreIgnored)
{
    start();
    const QUrl web(QStringLiteral("https://zoom.us/j/42"));
    notifier->post(QStringLiteral("a"), QStringLiteral("Call"), QString(), web);
    ASSERT_TRUE(waitForCalls(1));
    QDBusConnection other = bus.connect(QStringLiteral("intruder"));
    QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    forged << server->calls[0].id << QStringLiteral("default");
    other.send(forged);
    QTest::qWait(200);
    EXPECT_TRUE(opened.isEmpty());
    server->invokeAction(server->calls[0].id, QStringLiteral("default"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 2000));
}

TEST_F(NotifierTest, BodiesAreEscapedOnlyForServersThatReadMarkup)
{
    const QString body = QStringLiteral("Q&A <b>review</b> > plan");
    for (const bool markup : {true, false}) {
        PrivateBus own;
        ASSERT_TRUE(own.isUp());
        NotificationServer server(own.connect(QStringLiteral("server")),
                                  markup ? kAll : QStringList{QStringLiteral("body")});
        DBusNotifier notifier({own.connect(QStringLiteral("client")), [] { return true; }, [](const QUrl &) {}});
        notifier.post(QStringLiteral("x"), QStringLiteral("A <title> & more"), body);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.calls.isEmpty(); }, 3000));
        EXPECT_EQ(server.calls[0].body,
                  markup ? QStringLiteral("Q&amp;A &lt;b&gt;review&lt;/b&gt; &gt; plan") : body);
        EXPECT_EQ(server.calls[0].summary, QStringLiteral("A <title> & more"));
    }
}

TEST_F(NotifierTest, WithoutAServerPostsFailQuietlyAndResumeWhenOneAppears)
{
    ASSERT_TRUE(bus.isUp());
    makeNotifier();
    QElapsedTimer timer;
    timer.start();
    notifier->post(QStringLiteral("a"), QStringLiteral("Lost"), QString());
    notifier->requestPermission();
    EXPECT_LT(timer.elapsed(), 100) << "posting waited on the bus";
    QTest::qWait(300);

    server = std::make_unique<NotificationServer>(bus.connect(QStringLiteral("server")), kAll);
    notifier->post(QStringLiteral("b"), QStringLiteral("Found"), QString(), QUrl(QStringLiteral("https://x.org")));
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(server->calls[0].summary, QStringLiteral("Found"));
    EXPECT_EQ(server->calls[0].actions.value(0), QStringLiteral("default"));
}

TEST_F(NotifierTest, WithoutTheApplicationIdentityNothingIsAsked)
{
    start(kAll, false);
    notifier->post(QStringLiteral("a"), QStringLiteral("Hidden"), QString());
    notifier->requestPermission();
    QTest::qWait(200);
    EXPECT_TRUE(server->calls.isEmpty());
    EXPECT_EQ(server->capabilityQuestions, 0);
}

} // namespace
