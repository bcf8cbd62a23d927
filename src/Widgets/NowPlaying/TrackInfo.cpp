/*
 * Converts a player's line-based answer into a TrackInfo and works out progress from it. Only an
 * empty or too short answer yields no track: an unreadable number becomes 0 and a refused artwork
 * address is left out. progress relies on this, taking a duration of 0 as unknown.
 */
#include "Widgets/NowPlaying/TrackInfo.h"

#include <QList>
#include <QStringView>

#include <cmath>

namespace {

// A plain decimal number, with a comma read as the decimal point; anything else, and anything
// not finite or below zero, is 0.
double readSeconds(QString line)
{
    // "3,5" reads as 3.5, while "1,234.5" ends up with two dots and gives 0.
    line.replace(QLatin1Char(','), QLatin1Char('.'));
    if (line.isEmpty())
        return 0;
    int dots = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('.'))
            ++dots;
        else if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(i == 0 && c == QLatin1Char('-')))
            return 0;
    }
    if (dots > 1)
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(line, &ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return 0;
    return value;
}

} // namespace

QString TrackInfo::rawValue(Player player)
{
    return player == Player::spotify ? QStringLiteral("Spotify") : QStringLiteral("Music");
}

bool TrackInfo::isArtworkAllowed(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file"))
        return !url.toLocalFile().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

std::optional<TrackInfo> TrackInfo::parse(Player player, const QString &answer, const QDateTime &now)
{
    if (answer.isEmpty())
        return std::nullopt;
    const QStringList lines = answer.split(QLatin1Char('\n'));
    if (lines.size() < 5)
        return std::nullopt;
    TrackInfo track;
    track.player = player;
    track.title = lines[0];
    track.artist = lines[1];
    track.isPlaying = lines[2] == QLatin1String("playing");
    track.position = readSeconds(lines[3]);
    track.duration = readSeconds(lines[4]);
    // 227000 becomes 227, so both players' durations are in seconds.
    if (player == Player::spotify)
        track.duration /= 1000;
    if (lines.size() > 5) {
        // Strict mode makes a malformed address invalid instead of repairing it.
        const QUrl url(lines[5], QUrl::StrictMode);
        if (isArtworkAllowed(url))
            track.artworkURL = url;
    }
    track.fetchedAt = now;
    return track;
}

double TrackInfo::progress(const std::optional<TrackInfo> &track, const QDateTime &at)
{
    if (!track || !(track->duration > 0))
        return 0;
    double elapsed = track->position;
    // A track read at 60 seconds, 30 seconds ago, is now at 90; with a duration of 180 that is
    // 0.5.
    if (track->isPlaying && track->fetchedAt.isValid() && at.isValid())
        elapsed += track->fetchedAt.msecsTo(at) / 1000.0;
    const double value = elapsed / track->duration;
    // A clock set back can make the elapsed time negative, which counts as 0.
    if (!(value > 0))
        return 0;
    return std::min(value, 1.0);
}
