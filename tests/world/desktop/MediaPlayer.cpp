/*
 * Acts as an MPRIS media player whose visible state is held as properties in an ObjectTree. The
 * constructor fills two interfaces at one path, registers their methods and then claims the bus
 * name. A method call goes through command, which logs it and runs a small action; the actions
 * change state through setStatus, showTrack or the tree itself. Only the index of the current
 * track is kept outside the tree, in m_track, and it has to agree with the Metadata stored there.
 */
#include "MediaPlayer.h"

#include <QDBusObjectPath>

#include <algorithm>
#include <iterator>

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");

struct Track
{
    const char *id, *title, *album;
    qlonglong length; // microseconds
};

constexpr Track kTracks[] = {
    {"/org/worldplayer/track/1", "Harbour Lights", "Tidewater", 245000000},
    {"/org/worldplayer/track/2", "Salt Road", "Tidewater", 198000000},
};
constexpr int kTrackCount = int(std::size(kTracks));

// The track id must be a QDBusObjectPath so that it travels as D-Bus type o, the type SetPosition
// takes back; a plain string would go out as s.
QVariantMap metadata(const Track &track)
{
    return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(track.id)))},
            {QStringLiteral("mpris:length"), track.length},
            {QStringLiteral("xesam:title"), QString::fromUtf8(track.title)},
            {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("The Quay Singers")}},
            {QStringLiteral("xesam:album"), QString::fromUtf8(track.album)}};
}

} // namespace

MediaPlayer::MediaPlayer(QDBusConnection connection, JsonLines &calls, QObject *parent)
    : QObject(parent), m_tree(std::move(connection)), m_calls(calls)
{
    m_tree.add(kPath, kRoot,
               {{QStringLiteral("CanQuit"), false},
                {QStringLiteral("CanRaise"), false},
                {QStringLiteral("HasTrackList"), false},
                {QStringLiteral("Identity"), QStringLiteral("World Player")},
                {QStringLiteral("DesktopEntry"), QStringLiteral("worldplayer")},
                {QStringLiteral("SupportedUriSchemes"), QStringList{QStringLiteral("file")}},
                {QStringLiteral("SupportedMimeTypes"), QStringList{QStringLiteral("audio/mpeg")}}});
    // Numbers are given in the type the bus should see: qlonglong goes out as x and 1.0 as d. The
    // tree refuses a client's Set of another type, so Volume takes a double but not an integer.
    m_tree.add(kPath, kPlayer,
               {{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")},
                {QStringLiteral("LoopStatus"), QStringLiteral("None")},
                {QStringLiteral("Rate"), 1.0},
                {QStringLiteral("Shuffle"), false},
                {QStringLiteral("Metadata"), metadata(kTracks[0])},
                {QStringLiteral("Volume"), 0.8},
                {QStringLiteral("Position"), qlonglong(61000000)},
                {QStringLiteral("MinimumRate"), 1.0},
                {QStringLiteral("MaximumRate"), 1.0},
                {QStringLiteral("CanGoNext"), true},
                {QStringLiteral("CanGoPrevious"), true},
                {QStringLiteral("CanPlay"), true},
                {QStringLiteral("CanPause"), true},
                {QStringLiteral("CanSeek"), true},
                {QStringLiteral("CanControl"), true}});

    // Reads the tree at the time of the call, so PlayPause also follows a status that a client has
    // written with Set. Any status other than Playing, Stopped included, turns into Playing.
    const auto status = [this] { return m_tree.property(kPath, kPlayer, QStringLiteral("PlaybackStatus")).toString(); };
    command(kRoot, QStringLiteral("Raise"), {}, [](const QDBusMessage &) {});
    command(kRoot, QStringLiteral("Quit"), {}, [](const QDBusMessage &) {});
    command(kPlayer, QStringLiteral("PlayPause"), {}, [this, status](const QDBusMessage &) {
        setStatus(status() == QLatin1String("Playing") ? QStringLiteral("Paused") : QStringLiteral("Playing"));
    });
    command(kPlayer, QStringLiteral("Play"), {}, [this](const QDBusMessage &) { setStatus(QStringLiteral("Playing")); });
    command(kPlayer, QStringLiteral("Pause"), {}, [this](const QDBusMessage &) { setStatus(QStringLiteral("Paused")); });
    command(kPlayer, QStringLiteral("Stop"), {}, [this](const QDBusMessage &) {
        setStatus(QStringLiteral("Stopped"));
        // The last argument stores the position without a PropertiesChanged signal. The track
        // stays the same.
        m_tree.setProperty(kPath, kPlayer, QStringLiteral("Position"), qlonglong(0), false);
    });
    command(kPlayer, QStringLiteral("Next"), {}, [this](const QDBusMessage &) { showTrack((m_track + 1) % kTrackCount, 0); });
    // Adding kTrackCount first keeps the index from going negative: from track 0 it is (0 + 2 - 1)
    // % 2 = 1.
    command(kPlayer, QStringLiteral("Previous"), {}, [this](const QDBusMessage &) { showTrack((m_track + kTrackCount - 1) % kTrackCount, 0); });
    command(kPlayer, QStringLiteral("Seek"), {QStringLiteral("x")}, [this](const QDBusMessage &call) {
        const qlonglong offset = call.arguments().value(0).toLongLong();
        const qlonglong now = m_tree.property(kPath, kPlayer, QStringLiteral("Position")).toLongLong();
        // The target is held within the track: 61000000 plus an offset of 200000000 is 261000000,
        // which becomes the length 245000000, and a long step back ends at 0.
        showTrack(m_track, std::clamp(now + offset, qlonglong(0), kTracks[m_track].length));
    });
    command(kPlayer, QStringLiteral("SetPosition"), {QStringLiteral("o"), QStringLiteral("x")}, [this](const QDBusMessage &call) {
        const QString track = call.arguments().value(0).value<QDBusObjectPath>().path();
        const qlonglong position = call.arguments().value(1).toLongLong();
        // As the interface says: a stale track or a position past the end is ignored.
        if (track == QLatin1String(kTracks[m_track].id) && position >= 0 && position <= kTracks[m_track].length)
            showTrack(m_track, position);
    });
    // Claimed last, so a client that sees the name appear finds the properties and methods in
    // place.
    m_up = m_tree.own(service);
}

void MediaPlayer::command(const QString &interface, const QString &member, const QStringList &in,
                          std::function<void(const QDBusMessage &)> act)
{
    // The handler outlives this function, so it owns copies of member and act. The call is logged
    // before act runs. The in list only feeds introspection; the arguments that arrive are not
    // compared with it.
    m_tree.addMethod(interface, member, {in, {}, [this, member, act = std::move(act)](const QDBusMessage &call) {
                         m_calls.appendCall(service, member, call.arguments());
                         act(call);
                         return call.createReply();
                     }});
}

void MediaPlayer::showTrack(int index, qlonglong position)
{
    // Must be worked out before m_track is overwritten, or a change of track would look like a
    // seek.
    const bool seekOnly = index == m_track;
    m_track = index;
    m_tree.setProperty(kPath, kPlayer, QStringLiteral("Metadata"), metadata(kTracks[index]));
    m_tree.setProperty(kPath, kPlayer, QStringLiteral("Position"), position, false);
    // Players announce a jump within a track with Seeked; Position itself never signals.
    if (seekOnly)
        m_tree.emitSignal(kPath, kPlayer, QStringLiteral("Seeked"), {position});
}

void MediaPlayer::setStatus(const QString &status)
{
    m_tree.setProperty(kPath, kPlayer, QStringLiteral("PlaybackStatus"), status);
}
