#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "Platform/PulseAudio.h"

// The music players whose own volume the mixer sets: Spotify, and the desktop's default audio
// player as "Music". A player runs while it has a playback stream on the sound server; its
// volume is that of its first stream, and a new volume goes to all of its streams.
namespace AppVolumes {

enum class App { spotify, music };

// In case order: Spotify first.
QList<App> all();
// "Spotify", "Music": the row's identity.
QString rawValue(App app);
std::optional<App> fromRawValue(const QString &raw);

// An application as its desktop entry describes it.
struct Player
{
    QString name;    // "Name"
    QString program; // file name of the program "Exec" starts
    QString icon;    // "Icon": a theme name or a file path

    bool operator==(const Player &) const = default;
};

// Reads the [Desktop Entry] group of a desktop entry file; nothing when it has no name and no
// program.
std::optional<Player> readDesktopEntry(const QByteArray &bytes);
bool isSpotify(const Player &player);

// The players this desktop has: Spotify when installed, the default audio player unless it is
// Spotify itself.
struct Players
{
    std::optional<Player> spotify;
    std::optional<Player> music;
};

// Which player a playback stream belongs to, if any.
std::optional<App> appOf(const PulseAudio::Stream &stream, const Players &players);

// The row title: "Spotify" as it stands; the music player's own name, or "Music".
QString title(App app, const Players &players);
// The icon (theme name or path) of the player's desktop entry; empty when unknown.
QString icon(App app, const Players &players);

// Finds the players without blocking: `xdg-mime` names the default audio player, the desktop
// entries are read on a worker thread; `done` runs on the thread of `context`.
void findPlayers(QObject *context, std::function<void(Players)> done);

} // namespace AppVolumes
