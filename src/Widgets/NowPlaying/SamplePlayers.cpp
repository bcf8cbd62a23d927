/*
 * Simulates one player with a fixed playlist, its position worked out on demand from m_startedAt
 * and the time m_clock has run. command changes that state through select and then announces it.
 * Announcing also rearms m_trackEnd, whose timeout announces again when the track wraps round to
 * its start.
 */
#include "Widgets/NowPlaying/SamplePlayers.h"

#include <QTimer>

#include <cmath>
#include <iterator>

namespace {

struct SampleTrack
{
    const char *title;
    const char *artist;
    double seconds;
};

constexpr SampleTrack playlist[] = {
    {"Harbour Lights", "The Quiet Hours", 227},
    {"Northern Line", "Elsa Marlow", 194},
    {"Slow Tide", "Paper Boats", 256},
};
constexpr int trackCount = int(std::size(playlist));

} // namespace

SamplePlayers::SamplePlayers(QObject *parent)
    : PlayerBus(parent)
{
    m_trackEnd.setSingleShot(true);
    connect(&m_trackEnd, &QTimer::timeout, this, &SamplePlayers::announce);
    select(0, 74);
}

void SamplePlayers::start()
{
    // Rounded up so the timer does not aim short of the wrap. Starting 74 seconds into the
    // 227-second track sets 153000 ms.
    if (m_playing)
        m_trackEnd.start(int(std::ceil((playlist[m_track].seconds - position()) * 1000)));
    else
        m_trackEnd.stop();
}

void SamplePlayers::announce()
{
    start();
    emit playerChanged(busName);
}

void SamplePlayers::select(int track, double at)
{
    // The remainder of a negative number is negative in C++, so it is shifted: going back from
    // track 0 gives -1, then 2, the last track.
    m_track = ((track % trackCount) + trackCount) % trackCount;
    m_startedAt = at;
    m_clock.restart();
}

double SamplePlayers::position() const
{
    // While paused the clock still runs but is not counted.
    const double elapsed = m_playing ? m_clock.elapsed() / 1000.0 : 0;
    return std::fmod(m_startedAt + elapsed, playlist[m_track].seconds);
}

void SamplePlayers::properties(const QString &name, QObject *context, Done done)
{
    std::optional<QVariantMap> answer;
    if (name == busName) {
        const SampleTrack &track = playlist[m_track];
        const QVariantMap metadata{
            {QStringLiteral("xesam:title"), QString::fromUtf8(track.title)},
            {QStringLiteral("xesam:artist"), QStringList{QString::fromUtf8(track.artist)}},
            {QStringLiteral("mpris:length"), qlonglong(track.seconds * 1e6)},
        };
        answer = QVariantMap{
            {QStringLiteral("PlaybackStatus"), m_playing ? QStringLiteral("Playing") : QStringLiteral("Paused")},
            {QStringLiteral("Position"), qlonglong(position() * 1e6)},
            {QStringLiteral("Metadata"), metadata},
        };
    }
    // Answered from the event loop, never inside the call, and not at all once context is
    // destroyed.
    QTimer::singleShot(0, context, [done = std::move(done), answer] { done(answer); });
}

void SamplePlayers::command(const QString &name, const QString &method)
{
    if (name != busName)
        return;
    if (method == QLatin1String("PlayPause")) {
        // The time played is folded into m_startedAt before the state flips; afterwards position
        // would count it wrongly.
        select(m_track, position());
        m_playing = !m_playing;
    } else if (method == QLatin1String("Next")) {
        select(m_track + 1, 0);
    } else if (method == QLatin1String("Previous")) {
        select(m_track - 1, 0);
    } else {
        return;
    }
    announce();
}
