// The screenshot portal's colour picking against a stand-in portal on a bus of the test's own.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Platform/ColorSampler.h"
#include "harness/PrivateBus.h"

namespace {

// Answers PickColor with the request path and the Screenshot interface's version; the test
// then plays the Response.
class StandInPortal : public QDBusVirtualObject
{
public:
    // A constructor cannot return failure, so the outcome is kept for isRegistered(). The body
    // uses m_connection because the parameter has been moved from.
    StandInPortal(QDBusConnection connection, uint version)
        : m_connection(std::move(connection)), m_version(version)
    {
        m_registered = m_connection.registerService(PortalColorSampler::service)
                    && m_connection.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this);
    }
    ~StandInPortal() override
    {
        m_connection.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_connection.unregisterService(PortalColorSampler::service);
    }

    bool isRegistered() const { return m_registered; }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // Properties.Get returns a variant, hence the QDBusVariant around the number. The property
        // name is not looked at, so each Get is answered with the version.
        if (message.member() == QLatin1String("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(m_version))));
            return true;
        }
        if (message.member() == QLatin1String("PickColor")) {
            parents.append(message.arguments().value(0).toString());
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
            // The portal builds a request path from the caller's unique bus name, without its
            // colon and with dots as underscores, and from the caller's token. A call from :1.42
            // with the token t1 gives .../request/1_42/t1, so a caller can work out the path and
            // listen before the reply comes.
            QString sender = message.service().mid(1);
            sender.replace(QLatin1Char('.'), QLatin1Char('_'));
            requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
                        + options.value(QStringLiteral("handle_token")).toString();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(requestPath))));
            return true;
        }
        return false;
    }

    // Sends Request.Response from `from` (the portal's own connection unless another is given).
    void respond(uint code, const QVariantMap &results, std::optional<QDBusConnection> from = {})
    {
        // The signal names no receiver and goes out on requestPath, so a test has to wait until
        // PickColor has set that path before it calls this.
        QDBusMessage signal = QDBusMessage::createSignal(requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << code << results;
        (from ? *from : m_connection).send(signal);
    }

    static QVariantMap color(double r, double g, double b)
    {
        // Portal colours travel as a structure of three doubles inside a variant, so the structure
        // is written here member by member.
        QDBusArgument argument;
        argument.beginStructure();
        argument << r << g << b;
        argument.endStructure();
        return {{QStringLiteral("color"), QVariant::fromValue(argument)}};
    }

    QStringList parents;
    QString requestPath;

private:
    QDBusConnection m_connection;
    uint m_version;
    bool m_registered = false;
};

struct PortalTest : ::testing::Test
{
    void SetUp() override { ASSERT_TRUE(bus.isUp()) << bus.error().toStdString(); }

    // The default is the first interface version that has PickColor; a test passes 1 for a portal
    // without it.
    std::unique_ptr<StandInPortal> startPortal(uint version = 2)
    {
        auto portal = std::make_unique<StandInPortal>(bus.connect(QStringLiteral("portal")), version);
        EXPECT_TRUE(portal->isRegistered());
        return portal;
    }
    // A probed sampler of the client connection.
    std::unique_ptr<PortalColorSampler> startSampler()
    {
        auto sampler = std::make_unique<PortalColorSampler>(bus.connect(QStringLiteral("client")));
        sampler->probe();
        // The probe ends whether or not a portal is there, so a sampler returned from here may
        // still be unavailable; tests ask isAvailable() themselves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sampler->isProbed(); }, 3000));
        return sampler;
    }

    PrivateBus bus;
};

TEST_F(PortalTest, ResponsesOfThePortal)
{
    struct Case
    {
        const char *what;
        uint code;
        QVariantMap results;
        PortalPickResult::Kind kind;
    };
    QVariantMap text{{QStringLiteral("color"), QStringLiteral("#336699")}};
    QDBusArgument pair;
    pair.beginStructure();
    pair << 0.5 << 0.5;
    pair.endStructure();
    // Response codes are 0 for success, 1 for a cancel by the user and 2 for another end. A 0
    // alone is not enough: a missing colour, a colour of the wrong type, too few components or NaN
    // count as a failure.
    const Case cases[] = {
        {"picked", 0, StandInPortal::color(0.2, 0.4, 0.6), PortalPickResult::Kind::Picked},
        {"cancelled", 1, {}, PortalPickResult::Kind::Cancelled},
        {"failed", 2, {}, PortalPickResult::Kind::Failed},
        {"no colour", 0, {}, PortalPickResult::Kind::Failed},
        {"colour as text", 0, text, PortalPickResult::Kind::Failed},
        {"two components", 0, {{QStringLiteral("color"), QVariant::fromValue(pair)}}, PortalPickResult::Kind::Failed},
        {"not a number", 0, StandInPortal::color(std::nan(""), 0.4, 0.6), PortalPickResult::Kind::Failed},
    };
    // One sampler takes all the cases in turn, so it has to be ready for the next pick after each
    // outcome, failures included.
    auto portal = startPortal();
    auto sampler = startSampler();
    ASSERT_TRUE(sampler->isAvailable());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<PortalPickResult> got;
        sampler->pickWithResult(QStringLiteral("x11:4a00007"), nullptr, [&](PortalPickResult r) { got = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !portal->requestPath.isEmpty(); }, 3000));
        portal->respond(c.code, c.results);
        ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 3000));
        EXPECT_EQ(got->kind, c.kind);
        if (c.kind == PortalPickResult::Kind::Picked) {
            EXPECT_EQ(got->color, (ColorSampler::Rgb{0.2, 0.4, 0.6}));
        }
        EXPECT_FALSE(sampler->isPicking());
        // Without this the next round's wait would pass at once on the old path, and the response
        // would be sent before the new request exists.
        portal->requestPath.clear();
    }
    EXPECT_EQ(portal->parents.value(0), QStringLiteral("x11:4a00007"));
}

TEST_F(PortalTest, AnswersFromAnyoneButThePortalAreIgnored)
{
    auto portal = startPortal();
    auto sampler = startSampler();
    std::optional<ColorSampler::Rgb> got;
    bool answered = false;
    sampler->pick(QString(), nullptr, [&](std::optional<ColorSampler::Rgb> rgb) {
        got = rgb;
        answered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal->requestPath.isEmpty(); }, 3000));
    // A well-formed colour on the right path, wrong just in its sender. Red and blue differ, so
    // got shows which of the two answers was taken.
    portal->respond(0, StandInPortal::color(1, 0, 0), bus.connect(QStringLiteral("intruder")));
    QTest::qWait(200);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(sampler->isPicking());
    portal->respond(0, StandInPortal::color(0, 0, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 3000));
    EXPECT_EQ(got, (ColorSampler::Rgb{0, 0, 1}));
}

TEST_F(PortalTest, AnOldOrMissingPortalIsNotUsed)
{
    {
        // With no portal on the bus the probe still has to finish, and the block ends this sampler
        // before a portal starts.
        auto sampler = startSampler();
        EXPECT_FALSE(sampler->isAvailable());
    }
    auto portal = startPortal(1);
    auto sampler = startSampler();
    EXPECT_FALSE(sampler->isAvailable());
}

// After the portal fails once the desktop's own way is used for the rest of the run; without
// an X11 session (as here) nothing is left, and the picker says so.
TEST_F(PortalTest, AFailedPortalIsGivenUp)
{
    auto portal = startPortal();
    SystemColorSampler sampler(bus.connect(QStringLiteral("client")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler.isAvailable(); }, 3000));
    // Created after the sampler has become available, so the one signal counted below is the loss
    // of the portal.
    QSignalSpy availability(&sampler, &ColorSampler::availabilityChanged);
    bool answered = false;
    sampler.pick(QString(), nullptr, [&](std::optional<ColorSampler::Rgb> rgb) {
        EXPECT_FALSE(rgb);
        answered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal->requestPath.isEmpty(); }, 3000));
    // Code 2 is a failure, not a cancel. The caller still gets an answer, an empty one, and is not
    // left waiting.
    portal->respond(2, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 3000));
    EXPECT_EQ(availability.count(), 1);
    EXPECT_FALSE(sampler.isAvailable());
}

} // namespace
