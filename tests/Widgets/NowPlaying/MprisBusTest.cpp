// The now-playing service against stand-in players on a bus of the test's own.

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QImage>
#include <QMutex>
#include <QTest>

#include <gtest/gtest.h>

#include "Support/HttpClient.h"
#include "Widgets/NowPlaying/MprisPlayers.h"
#include "Widgets/NowPlaying/NowPlayingService.h"
#include "harness/FreshPreferences.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/PrivateBus.h"

namespace {

// One player's object; answers the Player properties (or never, when hung) and records commands.
class StandInPlayer : public QDBusVirtualObject
{
public:
    StandInPlayer(QDBusConnection connection, const QString &name, bool hung = false)
        : m_connection(std::move(connection)), m_name(name), m_hung(hung)
    {
        // The object is registered before the name, so whoever sees the name appear can already
        // read the player. If the object fails, the name is not claimed at all.
        m_registered = m_connection.registerVirtualObject(QStringLiteral("/org/mpris/MediaPlayer2"), this)
                    && m_connection.registerService(name);
    }
    // Also runs after a test has called quit() itself; by then nothing is left to unregister.
    ~StandInPlayer() override { quit(); }

    void quit()
    {
        // The name goes first, so clients learn that the player has left before its object stops
        // answering.
        m_connection.unregisterService(m_name);
        m_connection.unregisterObject(QStringLiteral("/org/mpris/MediaPlayer2"));
    }
    bool isRegistered() const { return m_registered; }
    // Sets the properties and announces them, as players do.
    void setProperties(const QVariantMap &properties)
    {
        {
            // The new values are stored before the announcement, so a client that reads in
            // response to it gets them. The lock ends with this block and is not held while the
            // signal is sent.
            QMutexLocker lock(&m_mutex);
            m_properties = properties;
        }
        announce(m_connection);
    }
    // A PropertiesChanged for the player's path, sent from `connection`.
    static void announce(QDBusConnection connection)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/mpris/MediaPlayer2"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        // Metadata is listed as invalidated and the map of new values is empty, so the signal
        // carries no track data. A client has to ask with GetAll to learn what changed.
        signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << QVariantMap() << QStringList{QStringLiteral("Metadata")};
        connection.send(signal);
    }
    int reads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads;
    }
    QStringList commands() const
    {
        QMutexLocker lock(&m_mutex);
        return m_commands;
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QMutexLocker lock(&m_mutex);
        // Counted even when hung, so reads() tells how often the player was asked and not how
        // often it answered.
        if (message.member() == QLatin1String("GetAll")) {
            ++m_reads;
            if (!m_hung)
                connection.send(message.createReply(m_properties));
            // True means the message has been dealt with. For a hung player this leaves the caller
            // with no reply at all; returning false would let Qt send an error, and the caller
            // would not have to wait.
            return true;
        }
        // Anything other than GetAll is taken as a command: its name is logged and an empty reply
        // is sent.
        m_commands.append(message.member());
        connection.send(message.createReply());
        return true;
    }

private:
    QDBusConnection m_connection;
    QString m_name;
    bool m_hung;
    bool m_registered = false;
    // Guards the properties, the log and the counter, which handleMessage() and the test's own
    // calls both use. It is mutable so that the const getters can lock it.
    mutable QMutex m_mutex;
    QVariantMap m_properties;
    QStringList m_commands;
    int m_reads = 0;
};

// The position is 45 of 180 seconds, which gives the progress of 0.25 that the test expects.
QVariantMap playing(const QString &title, const QString &artUrl)
{
    const QVariantMap metadata{{QStringLiteral("xesam:title"), title},
                               {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("Band")}},
                               {QStringLiteral("mpris:length"), qlonglong(180000000)},
                               {QStringLiteral("mpris:artUrl"), artUrl}};
    return {{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
            {QStringLiteral("Position"), qlonglong(45000000)},
            {QStringLiteral("Metadata"), metadata}};
}

// A real PNG made in memory, because the artwork is decoded and not just passed along.
QByteArray cover()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The hung player is there before the client starts, and its name sorts before that of the working
// one. The working player's track can therefore appear only if the service gets past a player that
// never replies.
TEST(MprisBus, FollowsAndControlsRealPlayersPastAHungOne)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << bus.error().toStdString();
    LoopbackHttpServer server([](const QUrl &target) {
        // One path has a picture and any other gets a 404, so the test chooses between artwork and
        // no artwork by the address it puts in the metadata.
        if (target.path() == QLatin1String("/cover.png"))
            return LoopbackHttpServer::Answer{.body = cover(), .contentType = "image/png"};
        return LoopbackHttpServer::Answer{.status = 404, .body = "not here", .contentType = "text/plain"};
    });

    StandInPlayer hung(bus.connect(QStringLiteral("hung")), QStringLiteral("org.mpris.MediaPlayer2.aaa"), true);
    ASSERT_TRUE(hung.isRegistered());

    FreshPreferences prefs;
    MprisPlayers players(bus.connect(QStringLiteral("client")), 300);
    HttpClient http;
    NowPlayingService service({.prefs = prefs.prefs.get(), .bus = &players, .http = &http});
    service.start();
    // Waits until the hung player is listed, so the second one really is a later arrival.
    ASSERT_TRUE(QTest::qWaitFor([&] { return players.names().size() == 1; }, 3000));

    // A player that starts later is found through the bus's name changes.
    StandInPlayer player(bus.connect(QStringLiteral("player")), QStringLiteral("org.mpris.MediaPlayer2.bbb"));
    ASSERT_TRUE(player.isRegistered());
    player.setProperties(playing(QStringLiteral("Song"), server.url(QStringLiteral("/cover.png")).toString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.hasTrack(); }, 5000));
    EXPECT_EQ(service.title(), QStringLiteral("Song"));
    EXPECT_EQ(service.artist(), QStringLiteral("Band"));
    EXPECT_TRUE(service.playing());
    // A lower bound and not an equality, since the progress moves on from 45/180 while the track
    // plays.
    EXPECT_GE(service.progress(), 0.25);
    // The artwork needs a download of its own after the track is known, so it gets its own wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.artwork().isEmpty(); }, 5000));
    EXPECT_TRUE(service.artwork().startsWith(QStringLiteral("data:image/png;base64,")));

    service.playPause();
    // The command crosses the bus, so it has not reached the player when playPause() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.commands().isEmpty(); }, 3000));
    EXPECT_EQ(player.commands(), QStringList{QStringLiteral("PlayPause")});

    // Artwork that is not there leaves the plate.
    player.setProperties(playing(QStringLiteral("Other"), server.url(QStringLiteral("/missing.png")).toString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.title() == QLatin1String("Other"); }, 5000));
    // The first song's cover was showing until now, so this also checks that it does not stay on
    // under the new title.
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.artwork().isEmpty(); }, 5000));

    // Nothing is read on a schedule, and an announcement from anyone but the player is not taken.
    QTest::qWait(200);
    // The pause before this lets the reads caused by the command and the last announcement finish.
    // Counted any earlier, they could look like a response to the stranger.
    const int reads = player.reads();
    StandInPlayer::announce(bus.connect(QStringLiteral("stranger")));
    QTest::qWait(300);
    EXPECT_EQ(player.reads(), reads);

    player.quit();
    // Only the name's disappearance tells the service that the track is over; the player sends no
    // last announcement. The hung player is still on the bus, but it has no track to offer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.hasTrack(); }, 5000));
    EXPECT_EQ(players.names(), QStringList{QStringLiteral("org.mpris.MediaPlayer2.aaa")});
}

} // namespace
