/*
 * Checks which player's track the service shows, when it asks the bus and when it leaves it alone.
 * Most tests fill FakePlayerBus, cause a read through poll(), start(), a command or a bus signal,
 * and then run the event loop until the result is in. What the service did on the way is read from
 * the bus's `asked` and `commands` lists. The sample-data test uses SamplePlayers and a ticker
 * instead, and the artwork test calls a static function that needs no bus.
 */
#include <QBuffer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Widgets/NowPlaying/NowPlayingService.h"
#include "Widgets/NowPlaying/SamplePlayers.h"
#include "FakePlayerBus.h"
#include "harness/FreshPreferences.h"

namespace {

// By name the order is audacious, spotify, vlc, but the service asks Spotify after the other
// players, so the tests expect vlc before spotify.
const QString vlc = QStringLiteral("org.mpris.MediaPlayer2.vlc");
const QString audacious = QStringLiteral("org.mpris.MediaPlayer2.audacious");
const QString spotify = QStringLiteral("org.mpris.MediaPlayer2.spotify");
const QString playing = QStringLiteral("Playing");
const QString paused = QStringLiteral("Paused");
const QString stopped = QStringLiteral("Stopped");

// The service holds plain pointers to the preferences and the bus. It is declared last so that it
// is destroyed first, while both still exist.
struct NowPlayingTest : ::testing::Test
{
    // Built on first use and then kept for the whole test, so a test can set up the bus and the
    // preferences before the service exists. The 10 ms repoll keeps the read that follows a
    // command short.
    NowPlayingService &service()
    {
        if (!m_service)
            m_service = std::make_unique<NowPlayingService>(
                NowPlayingService::Options{.prefs = prefs.prefs.get(), .bus = &bus, .repollMs = 10});
        return *m_service;
    }
    // One pass, waited for to its end.
    void pass()
    {
        // The fake answers from the event loop, so with players on the bus poll() returns while
        // the pass is still open.
        service().poll();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service().isPolling(); }, 3000));
    }

    FreshPreferences prefs;
    FakePlayerBus bus;
    std::unique_ptr<NowPlayingService> m_service;
};

// Players are asked in order, the others by name and then Spotify. The first one playing wins
// wherever it stands; only if none plays does the first paused one count. With V and S both paused
// V is shown, but with V paused and S playing it is S.
TEST_F(NowPlayingTest, TheFirstPlayingAnswerWinsElseTheFirstPaused)
{
    struct Case
    {
        const char *what;
        std::map<QString, std::optional<QVariantMap>> players;
        const char *title; // nullptr: no track
        TrackInfo::Player player = TrackInfo::Player::music;
        QString target = {};
    };
    const Case cases[] = {
        {"music paused, Spotify playing",
         {{vlc, FakePlayerBus::player(paused, "V")}, {spotify, FakePlayerBus::player(playing, "S")}},
         "S", TrackInfo::Player::spotify, spotify},
        {"both paused", {{vlc, FakePlayerBus::player(paused, "V")}, {spotify, FakePlayerBus::player(paused, "S")}},
         "V", TrackInfo::Player::music, vlc},
        {"music stopped, Spotify paused",
         {{vlc, FakePlayerBus::player(stopped, "V")}, {spotify, FakePlayerBus::player(paused, "S")}},
         "S", TrackInfo::Player::spotify, spotify},
        {"among other players the playing one, then name order",
         {{audacious, FakePlayerBus::player(paused, "A")}, {vlc, FakePlayerBus::player(playing, "V")}},
         "V", TrackInfo::Player::music, vlc},
        {"two paused: name order", {{audacious, FakePlayerBus::player(paused, "A")}, {vlc, FakePlayerBus::player(paused, "V")}},
         "A", TrackInfo::Player::music, audacious},
        {"a player in no known state is passed over",
         {{audacious, std::nullopt}, {vlc, FakePlayerBus::player(paused, "V")}},
         "V", TrackInfo::Player::music, vlc},
        {"all stopped", {{vlc, FakePlayerBus::player(stopped, "V")}}, nullptr},
    };
    // One service runs through all the cases, so each pass also has to replace the previous case's
    // track. The last case has to clear it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bus.players = c.players;
        // A player mapped to nothing fails at once rather than hanging.
        for (auto &[name, value] : bus.players) {
            // A number where text is expected is an answer without a usable state. Left as
            // std::nullopt, the request would be held by the fake and pass() would run into its
            // time limit. Only the bus's copy is changed, not the table.
            if (!value)
                value = QVariantMap{{QStringLiteral("PlaybackStatus"), 5}};
        }
        pass();
        // Fatal on a mismatch, because the lines below use the track without checking it again.
        ASSERT_EQ(service().track().has_value(), c.title != nullptr);
        if (!c.title)
            continue;
        EXPECT_EQ(service().track()->title, QLatin1String(c.title));
        EXPECT_EQ(service().track()->player, c.player);
        EXPECT_EQ(service().commandTarget(), c.target);
    }
}

TEST_F(NowPlayingTest, NoPlayerMeansNoTrackAndNoCall)
{
    bus.players = {{vlc, FakePlayerBus::player(playing, "V")}};
    pass();
    ASSERT_TRUE(service().track());
    bus.players.clear();
    bus.asked.clear();
    // Created after the first track has arrived, so it counts only the signal for losing it.
    QSignalSpy changed(&service(), &NowPlayingService::trackChanged);
    service().poll();
    // With no names on the bus there is nothing to wait for, so the pass is over before poll()
    // returns and the event loop is not needed.
    EXPECT_FALSE(service().isPolling());
    EXPECT_FALSE(service().track());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(bus.asked.isEmpty());
    // A command with no player anywhere goes nowhere; with one, to the first other player.
    service().send(NowPlayingService::Command::next);
    EXPECT_TRUE(bus.commands.isEmpty());
    bus.players = {{spotify, std::nullopt}, {vlc, FakePlayerBus::player(stopped, "V")},
                   {audacious, FakePlayerBus::player(stopped, "A")}};
    service().send(NowPlayingService::Command::playPause);
    // With no track there is no current player to address. The choice then goes by name alone,
    // without reading any state: audacious is stopped, and Spotify is on the bus too, but is not
    // chosen.
    EXPECT_EQ(bus.commands, QStringList{audacious + QStringLiteral(" PlayPause")});
    bus.release();
}

TEST_F(NowPlayingTest, ADisabledKindKeepsTheTrackAndAsksNothing)
{
    bus.players = {{vlc, FakePlayerBus::player(playing, "V")}};
    pass();
    QList<WidgetKind> kinds = prefs->enabledWidgets();
    kinds.removeAll(WidgetKind::nowPlaying);
    prefs->setEnabledWidgets(kinds);
    // The player is gone from the bus, so a read would clear the track. That "V" is still there
    // shows that poll() did not look.
    bus.players.clear();
    bus.asked.clear();
    service().poll();
    EXPECT_FALSE(service().isPolling());
    ASSERT_TRUE(service().track());
    EXPECT_EQ(service().track()->title, QStringLiteral("V"));
    EXPECT_TRUE(bus.asked.isEmpty());
}

// A player that never answers holds one pass, and only until the bus gives up on it; reads asked
// for in the meantime (a command's among them) make one more pass after it.
TEST_F(NowPlayingTest, AHungPlayerHoldsOnePassOnly)
{
    // vlc is asked first and hangs. Players are asked one after another, so spotify is not reached
    // until vlc's request ends.
    bus.players = {{vlc, std::nullopt}, {spotify, FakePlayerBus::player(playing, "S")}};
    service().poll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bus.held.isEmpty(); }, 3000));
    EXPECT_TRUE(service().isPolling());
    // Two more reads are asked for while the pass is open, one here and one by the command.
    // Together they must add one pass and not two.
    service().poll();
    service().send(NowPlayingService::Command::next);
    // The command's repoll (10 ms) must land inside the held pass. A wait can end without a
    // turn of the loop after the timer is due, so one more turn runs it.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(bus.asked, QStringList{vlc});
    // No pass has finished, so there is no track yet and the command goes to the first of the
    // other players, even though it hangs.
    EXPECT_EQ(bus.commands, QStringList{vlc + QStringLiteral(" Next")});
    // Changed before the release so that the second pass gets an answer from vlc and is not held
    // as well.
    bus.players[vlc] = FakePlayerBus::player(stopped, "V");
    bus.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service().isPolling(); }, 3000));
    // The first pass goes on to spotify once vlc is given up, then the single extra pass asks both
    // again.
    EXPECT_EQ(bus.asked, (QStringList{vlc, spotify, vlc, spotify}));
    ASSERT_TRUE(service().track());
    EXPECT_EQ(service().track()->title, QStringLiteral("S"));
    EXPECT_EQ(service().commandTarget(), spotify);
}

TEST_F(NowPlayingTest, StartPollsAtOnceAndACommandPollsAgain)
{
    bus.players = {{vlc, FakePlayerBus::player(paused, "V")}};
    service().start();
    EXPECT_TRUE(bus.started);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().track().has_value(); }, 3000));
    EXPECT_FALSE(service().playing());
    // The fake announces nothing here, so the change to playing can only be found by the read that
    // follows the command.
    bus.players = {{vlc, FakePlayerBus::player(playing, "V")}};
    service().playPause();
    EXPECT_EQ(bus.commands, QStringList{vlc + QStringLiteral(" PlayPause")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().playing(); }, 3000));
}

// Nothing is read on a schedule: a player's announcement brings the change, and only while the
// tile is on the bar; one that comes during a read is read again after it.
TEST_F(NowPlayingTest, FollowsAnnouncementsOnlyWhileTheTileIsOnTheBar)
{
    bus.players = {{vlc, FakePlayerBus::player(paused, "V")}};
    service().start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().track().has_value(); }, 3000));
    EXPECT_TRUE(service().isRunning());

    // The first announcement starts a read that hangs, and the second arrives while it is open.
    // The held request ends without an answer, so "W" can be found only if the second announcement
    // was remembered and led to another read.
    bus.players = {{vlc, std::nullopt}};
    emit bus.playerChanged(vlc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bus.held.isEmpty(); }, 3000));
    bus.players = {{vlc, FakePlayerBus::player(playing, "W")}};
    emit bus.playerChanged(vlc);
    bus.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().playing(); }, 3000));
    EXPECT_EQ(service().title(), QStringLiteral("W"));

    QList<WidgetKind> kinds = prefs->enabledWidgets();
    kinds.removeAll(WidgetKind::nowPlaying);
    prefs->setEnabledWidgets(kinds);
    // Both are checked without running the event loop: the service stops as soon as the preference
    // changes.
    EXPECT_FALSE(service().isRunning());
    EXPECT_FALSE(bus.started);
    bus.asked.clear();
    bus.players = {{vlc, FakePlayerBus::player(paused, "X")}};
    // The fake can still emit after stop(), so the service itself has to ignore these signals. The
    // wait is longer than the 10 ms repoll, so a delayed read would show up too.
    emit bus.playerChanged(vlc);
    emit bus.namesChanged();
    QTest::qWait(30);
    EXPECT_TRUE(bus.asked.isEmpty());

    kinds.append(WidgetKind::nowPlaying);
    prefs->setEnabledWidgets(kinds);
    // Switching the tile back on starts the bus and reads at once. "X" was set while the tile was
    // off and is not announced again.
    EXPECT_TRUE(bus.started);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service().title() == QLatin1String("X"); }, 3000));
}

// The sample-data mode's player goes through the same reading as a real one and follows the
// transport buttons.
TEST(SamplePlayersTest, PlaysAlongAndFollowsTheButtons)
{
    FreshPreferences prefs;
    SamplePlayers players;
    // Declared before the service, which keeps a pointer to it, so it is destroyed after the
    // service.
    ClockTicker ticker;
    NowPlayingService service(
        {.prefs = prefs.prefs.get(), .bus = &players, .ticker = &ticker, .repollMs = 10});
    service.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.hasTrack(); }, 3000));
    EXPECT_TRUE(service.playing());
    // The progress moves with the clocks' second tick while the track plays, and only then.
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Second), 1);
    const QString first = service.title();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(service.artist().isEmpty());
    EXPECT_GT(service.progress(), 0);
    EXPECT_LT(service.progress(), 1);

    service.playPause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.playing(); }, 3000));
    // Exact equality is expected below: neither the passing time nor another read may move a
    // paused track.
    const double held = service.progress();
    QTest::qWait(30);
    service.poll();
    QTest::qWait(30);
    EXPECT_DOUBLE_EQ(service.progress(), held);
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Second), 0);

    service.next();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.title() != first; }, 3000));
    // The new track starts from the beginning. Playback is still paused here, so changing tracks
    // does not depend on playing.
    EXPECT_LT(service.progress(), 0.01);
    service.previous();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.title() == first; }, 3000));

    service.playPause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.playing(); }, 3000));
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Second), 1);
    // Off the bar: no tick either.
    QList<WidgetKind> kinds = prefs->enabledWidgets();
    kinds.removeAll(WidgetKind::nowPlaying);
    prefs->setEnabledWidgets(kinds);
    service.poll();
    // The track was still playing when the tile was removed, so playing alone is not enough to
    // keep the tick; the tile has to be on the bar as well.
    EXPECT_EQ(ticker.subscribers(ClockTicker::Period::Second), 0);
}

// The source is three times as wide as it is high, and the result still has to be an 88 by 88
// square.
TEST_F(NowPlayingTest, ArtworkIsCutToARoundedSquare)
{
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    const QString address = NowPlayingService::artworkAddress(png, 88);
    ASSERT_TRUE(address.startsWith(QStringLiteral("data:image/png;base64,")));
    // Everything after the first comma of the data address is the base64 text of the PNG.
    const QImage image = QImage::fromData(QByteArray::fromBase64(address.section(QLatin1Char(','), 1).toLatin1()));
    EXPECT_EQ(image.size(), QSize(88, 88));
    // The corner pixel lies outside the rounding and is fully transparent, while the centre keeps
    // the picture's colour.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(image.pixel(44, 44)), QColor(Qt::red));
    // Bytes that do not decode as an image give an empty address, so an error page sent in place
    // of a cover is not shown.
    EXPECT_TRUE(NowPlayingService::artworkAddress("<html>not found</html>", 88).isEmpty());
}

} // namespace
