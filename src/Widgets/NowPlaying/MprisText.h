#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "Widgets/NowPlaying/TrackInfo.h"

// Media players on the session bus (MPRIS) and their properties, read into the players' text
// answer that TrackInfo::parse reads.
namespace Mpris {

inline const QString prefix = QStringLiteral("org.mpris.MediaPlayer2.");
inline const QString spotify = QStringLiteral("org.mpris.MediaPlayer2.spotify");
inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// A player's bus name; playerctld only mirrors the others, so it is not one.
bool isPlayer(const QString &busName);
// The players that stand for "music": every player but Spotify, in name order.
QStringList musicPlayers(const QStringList &players);

enum class Status { Playing, Paused, Other };
Status status(const QVariantMap &playerProperties);

// The Player interface's properties (with Metadata as a map) as the text answer: title, artists
// joined by ", ", "playing" or "paused", position in seconds, length in seconds (milliseconds
// for Spotify), and the artwork address when there is one. A stopped player, or one in no
// known state, answers with the empty text.
QString answer(TrackInfo::Player player, const QVariantMap &playerProperties);

} // namespace Mpris
