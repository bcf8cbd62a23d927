#include <gtest/gtest.h>

#include "Widgets/Audio/AppVolumes.h"

using AppVolumes::App;
using AppVolumes::Player;

namespace {

TEST(AppVolumes, ReadsTheDesktopEntryGroup)
{
    const struct
    {
        const char *file;
        std::optional<Player> player;
    } cases[] = {
        {"[Desktop Entry]\nName=Rhythmbox\nExec=rhythmbox %U\nIcon=org.gnome.Rhythmbox3\n",
         Player{"Rhythmbox", "rhythmbox", "org.gnome.Rhythmbox3"}},
        {"[Desktop Entry]\nName=Player\nExec=\"/opt/My Player/bin/player\" --play %F\n",
         Player{"Player", "player", ""}},
        // Localized names and other groups don't override the entry's own values.
        {"[Desktop Entry]\nName[de]=Musik\nName=Music\nExec=/usr/bin/music\n[Desktop Action Play]\nName=Play\nExec=other\n",
         Player{"Music", "music", ""}},
        {"Name=Outside\nExec=outside\n", std::nullopt},
        {"", std::nullopt},
        {"[Desktop Entry]\nComment=nothing useful\n", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppVolumes::readDesktopEntry(QByteArray(c.file)), c.player) << c.file;
}

TEST(AppVolumes, StreamsBelongToPlayers)
{
    AppVolumes::Players players;
    players.music = Player{"Rhythmbox", "rhythmbox", "icon"};
    auto stream = [](const char *name, const char *binary) {
        PulseAudio::Stream s;
        if (name)
            s.properties.insert(QStringLiteral("application.name"), QString::fromUtf8(name));
        if (binary)
            s.properties.insert(QStringLiteral("application.process.binary"), QString::fromUtf8(binary));
        return s;
    };
    EXPECT_EQ(AppVolumes::appOf(stream("Spotify", "spotify"), players), App::spotify);
    EXPECT_EQ(AppVolumes::appOf(stream("spotify", nullptr), players), App::spotify);
    EXPECT_EQ(AppVolumes::appOf(stream(nullptr, "SPOTIFY"), players), App::spotify);
    EXPECT_EQ(AppVolumes::appOf(stream("GStreamer", "rhythmbox"), players), App::music);
    EXPECT_EQ(AppVolumes::appOf(stream("Rhythmbox", "flatpak-helper"), players), App::music);
    EXPECT_EQ(AppVolumes::appOf(stream("Firefox", "firefox"), players), std::nullopt);
    EXPECT_EQ(AppVolumes::appOf(stream(nullptr, nullptr), players), std::nullopt);
    EXPECT_EQ(AppVolumes::appOf(stream("GStreamer", "rhythmbox"), {}), std::nullopt);

    EXPECT_EQ(AppVolumes::title(App::music, players), QStringLiteral("Rhythmbox"));
    EXPECT_EQ(AppVolumes::title(App::music, {}), QStringLiteral("Music"));
    EXPECT_EQ(AppVolumes::title(App::spotify, players), QStringLiteral("Spotify"));
    EXPECT_TRUE(AppVolumes::isSpotify(Player{"Spotify", "spotify", "spotify-client"}));
}

} // namespace
