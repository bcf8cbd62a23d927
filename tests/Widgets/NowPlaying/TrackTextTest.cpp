/*
 * Covers the text that carries a track between two steps. Mpris::answer() writes a player's
 * properties as lines for title, artist, state, position, length and, if there is one, artwork;
 * TrackInfo::parse() reads those lines back. The two have to agree on units, since Spotify's
 * length travels in milliseconds and everything else in seconds. The remaining tests cover which
 * bus names count as players and how progress is worked out from a parsed track. None of it needs
 * a bus or the event loop, as the time is passed in.
 */
#include <QTimeZone>

#include <gtest/gtest.h>

#include "Widgets/NowPlaying/MprisText.h"
#include "Widgets/NowPlaying/TrackInfo.h"

namespace {

using Player = TrackInfo::Player;

// A fixed time in UTC, so no result depends on the clock or the time zone.
const QDateTime kNow(QDate(2025, 1, 31), QTime(14, 5, 9), QTimeZone::utc());

// Fewer than five lines is no track at all, but a bad value inside a complete answer only loses
// that value: "abc" as the position becomes 0 and the title is still shown.
TEST(TrackAnswer, ParsedAsThePlayersWriteIt)
{
    struct Case
    {
        const char *what;
        Player player;
        const char *answer;
        bool parses;
        bool playing = false;
        double position = 0, duration = 0;
        const char *artwork = nullptr;
    };
    // For Spotify 210000 becomes 210 seconds, while the position of 30 is left as it is. A decimal
    // comma is read like a point, so "3,25" is 3.25, but exponents, "inf" and negative numbers all
    // end up as 0.
    const Case cases[] = {
        {"empty: a stopped player", Player::music, "", false},
        {"four lines", Player::music, "Song\nArtist\nplaying\n1", false},
        {"playing", Player::music, "Song\nArtist\nplaying\n12.5\n215", true, true, 12.5, 215},
        {"paused", Player::music, "Song\nArtist\npaused\n0\n215", true, false, 0, 215},
        {"state compared exactly", Player::music, "Song\nArtist\nPlaying\n0\n215", true, false, 0, 215},
        {"decimal comma", Player::music, "Song\nArtist\npaused\n3,25\n215,5", true, false, 3.25, 215.5},
        {"Spotify milliseconds", Player::spotify, "Song\nArtist\nplaying\n30\n210000", true, true, 30, 210},
        {"not numbers", Player::music, "Song\nArtist\npaused\nabc\n1e3", true, false, 0, 0},
        {"no infinity, no minus", Player::music, "Song\nArtist\npaused\ninf\n-5", true, false, 0, 0},
        {"artwork on line 6", Player::spotify, "S\nA\nplaying\n1\n2000\nhttps://i.example/a.jpg", true, true, 1, 2,
         "https://i.example/a.jpg"},
        {"artwork from Music too", Player::music, "S\nA\npaused\n1\n2\nfile:///tmp/cover.png", true, false, 1, 2,
         "file:///tmp/cover.png"},
        {"empty artwork line", Player::spotify, "S\nA\nplaying\n1\n2000\n", true, true, 1, 2},
        {"artwork of another scheme", Player::spotify, "S\nA\nplaying\n1\n2000\njavascript:alert(1)", true, true, 1, 2},
        {"artwork that is no address", Player::spotify, "S\nA\nplaying\n1\n2000\nhttp://", true, true, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto track = TrackInfo::parse(c.player, QString::fromUtf8(c.answer), kNow);
        // Fatal on a mismatch; rows that should not parse stop here, and their remaining fields
        // are never compared.
        ASSERT_EQ(track.has_value(), c.parses);
        if (!track)
            continue;
        EXPECT_EQ(track->player, c.player);
        EXPECT_EQ(track->title, QString::fromUtf8(c.answer).section(QLatin1Char('\n'), 0, 0));
        EXPECT_EQ(track->isPlaying, c.playing);
        EXPECT_DOUBLE_EQ(track->position, c.position);
        EXPECT_DOUBLE_EQ(track->duration, c.duration);
        EXPECT_EQ(track->artworkURL, c.artwork ? std::optional<QUrl>(QUrl(QString::fromUtf8(c.artwork))) : std::nullopt);
        EXPECT_EQ(track->fetchedAt, kNow);
    }
}

// The position is a QVariant so that a case can pass a value of the wrong type.
QVariantMap player(const QString &status, const QVariantMap &metadata, const QVariant &position = qlonglong(0))
{
    return {{QStringLiteral("PlaybackStatus"), status}, {QStringLiteral("Position"), position},
            {QStringLiteral("Metadata"), metadata}};
}

TEST(TrackAnswer, WrittenFromThePlayersProperties)
{
    // The title has all three kinds of line break, each of which becomes one space, with "\r\n"
    // counting as one. A break left inside the title would push every later line down and the
    // artist would be read from the wrong place.
    const QVariantMap full{{QStringLiteral("xesam:title"), QStringLiteral("Line\r\nbreak\nand\rmore")},
                           {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("A"), QStringLiteral("B")}},
                           {QStringLiteral("mpris:length"), qlonglong(215500000)},
                           {QStringLiteral("mpris:artUrl"), QStringLiteral("https://i.example/a.jpg")}};
    struct Case
    {
        const char *what;
        Player player;
        QVariantMap properties;
        const char *answer;
    };
    // The same length of 215500000 microseconds is written as 215.5 for other players and as
    // 215500 for Spotify. A stopped player, or one without a state, gives an empty text, which
    // parse() turns into no track. Values of the wrong type are treated as missing: a title of 42
    // is left blank and a length given as text becomes 0, but a single string is accepted as the
    // artist.
    const Case cases[] = {
        {"microseconds to seconds, line breaks to spaces", Player::music,
         player(QStringLiteral("Playing"), full, qlonglong(12500000)),
         "Line break and more\nA, B\nplaying\n12.500000\n215.500000\nhttps://i.example/a.jpg"},
        {"Spotify's length in milliseconds", Player::spotify, player(QStringLiteral("Paused"), full, qlonglong(1000000)),
         "Line break and more\nA, B\npaused\n1.000000\n215500.000000\nhttps://i.example/a.jpg"},
        {"stopped", Player::music, player(QStringLiteral("Stopped"), full), ""},
        {"no state", Player::music, {{QStringLiteral("Metadata"), full}}, ""},
        {"wrong types", Player::music,
         player(QStringLiteral("Paused"),
                {{QStringLiteral("xesam:title"), 42},
                 {QStringLiteral("xesam:artist"), QStringLiteral("Solo")},
                 {QStringLiteral("mpris:length"), QStringLiteral("215")},
                 {QStringLiteral("mpris:artUrl"), QStringList{QStringLiteral("https://x.example")}}},
                QStringLiteral("12")),
         "\nSolo\npaused\n0.000000\n0.000000"},
        {"doubles, unsigned, negative and not finite", Player::music,
         player(QStringLiteral("Paused"), {{QStringLiteral("mpris:length"), qulonglong(3000000)}}, -5.0),
         "\n\npaused\n0.000000\n3.000000"},
        {"not a number", Player::music,
         player(QStringLiteral("Paused"), {{QStringLiteral("mpris:length"), std::nan("")}}, 2.5e6),
         "\n\npaused\n2.500000\n0.000000"},
        {"metadata not a map", Player::music,
         {{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}, {QStringLiteral("Metadata"), 7}},
         "\n\nplaying\n0.000000\n0.000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = Mpris::answer(c.player, c.properties);
        EXPECT_EQ(text, QString::fromUtf8(c.answer));
    }
    // The two meet: a long Spotify track survives the round trip in seconds.
    const auto track = TrackInfo::parse(Player::spotify, Mpris::answer(Player::spotify, player(QStringLiteral("Playing"), full)), kNow);
    ASSERT_TRUE(track);
    // 215500000 microseconds are written as 215500 milliseconds and read back as 215.5 seconds. If
    // only one side treated Spotify specially, this would be wrong by a factor of 1000.
    EXPECT_DOUBLE_EQ(track->duration, 215.5);
    EXPECT_EQ(track->title, QStringLiteral("Line break and more"));
}

TEST(TrackAnswer, PlayersOnTheBus)
{
    EXPECT_TRUE(Mpris::isPlayer(QStringLiteral("org.mpris.MediaPlayer2.vlc")));
    EXPECT_TRUE(Mpris::isPlayer(QStringLiteral("org.mpris.MediaPlayer2.firefox.instance_1_23")));
    // Has the right prefix but is refused by name. The prefix with nothing after it is not a
    // player either.
    EXPECT_FALSE(Mpris::isPlayer(QStringLiteral("org.mpris.MediaPlayer2.playerctld")));
    EXPECT_FALSE(Mpris::isPlayer(QStringLiteral("org.mpris.MediaPlayer2.")));
    EXPECT_FALSE(Mpris::isPlayer(QStringLiteral("org.freedesktop.Notifications")));
    // Spotify is left out because it is handled separately from the other players. The rest come
    // back sorted, whatever order the bus listed them in.
    EXPECT_EQ(Mpris::musicPlayers({QStringLiteral("org.mpris.MediaPlayer2.vlc"), Mpris::spotify,
                                   QStringLiteral("org.mpris.MediaPlayer2.playerctld"),
                                   QStringLiteral("org.mpris.MediaPlayer2.audacious")}),
              (QStringList{QStringLiteral("org.mpris.MediaPlayer2.audacious"), QStringLiteral("org.mpris.MediaPlayer2.vlc")}));
}

TEST(TrackProgress, MovesWhilePlayingOnly)
{
    TrackInfo track;
    track.isPlaying = true;
    track.position = 30;
    track.duration = 120;
    // Read ten seconds ago at position 30, so the track is now at 40 of 120 seconds.
    track.fetchedAt = kNow.addSecs(-10);
    EXPECT_DOUBLE_EQ(TrackInfo::progress(track, kNow), 40.0 / 120);
    EXPECT_DOUBLE_EQ(TrackInfo::progress(track, kNow.addSecs(1)), 41.0 / 120);
    // 30 plus 510 seconds is far past the end, and the result stops at 1.
    EXPECT_DOUBLE_EQ(TrackInfo::progress(track, kNow.addSecs(500)), 1);
    EXPECT_DOUBLE_EQ(TrackInfo::progress(std::nullopt, kNow), 0);

    TrackInfo paused = track;
    paused.isPlaying = false;
    // A paused track stays at 30 of 120 however long ago it was read.
    EXPECT_DOUBLE_EQ(TrackInfo::progress(paused, kNow.addSecs(60)), 30.0 / 120);
    TrackInfo noLength = track;
    // Without a length there is nothing to divide by, so the progress is 0.
    noLength.duration = 0;
    EXPECT_DOUBLE_EQ(TrackInfo::progress(noLength, kNow), 0);
}

} // namespace
