#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// One player's current track, as the now-playing service publishes it.
struct TrackInfo
{
    // Asked in this order.
    enum class Player { music, spotify };

    Player player = Player::music;
    QString title;
    QString artist;
    bool isPlaying = false;
    double position = 0; // seconds
    double duration = 0; // seconds
    std::optional<QUrl> artworkURL;
    QDateTime fetchedAt;

    bool operator==(const TrackInfo &) const = default;

    static QString rawValue(Player player);

    // A player's answer in its text form: title, artist, state ("playing" or anything else),
    // position and duration, and for either player an optional sixth line with the artwork
    // address. Spotify gives its duration in milliseconds. Nothing for an empty answer or fewer
    // than five lines.
    static std::optional<TrackInfo> parse(Player player, const QString &answer, const QDateTime &now);

    // Artwork is only ever loaded from the web or a local file.
    static bool isArtworkAllowed(const QUrl &url);

    // How far through the track the player is at `at`, 0-1: a playing track moves on from the
    // moment it was read.
    static double progress(const std::optional<TrackInfo> &track, const QDateTime &at);
};
