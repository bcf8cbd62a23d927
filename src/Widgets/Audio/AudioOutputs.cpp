/*
 * Keeps a copy of the sound server's outputs, default volume and player streams, and sends changes
 * back to it. While the service runs, each announced change leads to refresh, whose answers go
 * through applySinks and applyStreams; these replace the stored state and signal only real
 * differences. The setters store and signal the new volume before sending it, so the display does
 * not wait for the server. They rely on the sink names and stream indices stored by the last read,
 * which translate an id or a player into what the server accepts.
 */
#include "Widgets/Audio/AudioOutputs.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <cmath>
#include <memory>

#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Support/ReadFailures.h"
#include "Widgets/Audio/AudioLog.h"

namespace {

// Volumes are set in whole percents, cut toward zero like the number shown beside a slider.
std::optional<double> wholePercent(double percent)
{
    // Checked before clamping because NaN would pass through clamp unchanged; infinity is refused
    // too, not taken as 100. Of finite values, 42.9 becomes 42 and 130 becomes 100.
    if (!std::isfinite(percent))
        return std::nullopt;
    return std::trunc(std::clamp(percent, 0.0, 100.0));
}

} // namespace

// Carries the server information from the first answer of a refresh to the second. Both callbacks
// share ownership, so it lives until the last of them is gone, and overlapping refreshes each have
// their own.
struct AudioOutputs::Read
{
    std::optional<PulseAudio::ServerInfo> info;
};

AudioOutputs::AudioOutputs(Options options, QObject *parent)
    : Service(ServiceKey::audioOutputs, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_audio(options.audio)
    , m_findPlayers(options.findPlayers ? std::move(options.findPlayers) : FindPlayers(&AppVolumes::findPlayers))
{
}

PulseAudio &AudioOutputs::audio() const
{
    return m_audio ? *m_audio : PulseAudio::shared();
}

void AudioOutputs::onStartCalled(bool)
{
    // The flag is set before the search begins, so a further start while it is under way does not
    // launch another.
    if (!m_lookedForPlayers) {
        m_lookedForPlayers = true;
        m_findPlayers(this, [this](AppVolumes::Players players) { m_players = std::move(players); });
    }
    if (isRunning() || !needed())
        refresh();
}

void AudioOutputs::onStart()
{
    // Watching begins before the read, so a change that happens during the read is announced and
    // read again.
    audio().watch(this, PulseAudio::sinkChanges | PulseAudio::streamChanges | PulseAudio::serverChanges, [this] { refresh(); });
    // Whatever changed while nobody listened.
    refresh();
}

void AudioOutputs::onStop()
{
    audio().unwatch(this);
}

void AudioOutputs::refresh()
{
    // The server answers in the order asked, so the server information is there before the
    // sinks that need it.
    auto read = std::make_shared<Read>();
    audio().serverInfo(this, [read](std::optional<PulseAudio::ServerInfo> info) { read->info = std::move(info); });
    audio().sinks(this, [this, read](std::optional<QList<PulseAudio::Device>> sinks) { applySinks(read->info, sinks); });
    audio().playbackStreams(this, [this](std::optional<QList<PulseAudio::Stream>> streams) { applyStreams(streams); });
}

void AudioOutputs::applySinks(const std::optional<PulseAudio::ServerInfo> &info,
                              const std::optional<QList<PulseAudio::Device>> &sinks)
{
    QList<AudioDevice> devices;
    QHash<std::uint32_t, QString> names;
    std::optional<std::uint32_t> current;
    std::optional<int> volume;
    ReadFailures::answered(lcAudio(), QStringLiteral("sound server"), sinks.has_value());
    for (const PulseAudio::Device &sink : sinks.value_or(QList<PulseAudio::Device>())) {
        // Names are kept for every sink, also for those fromSink leaves out. The default may be
        // such a virtual sink: its volume is then followed although no listed device is the
        // current one.
        names.insert(sink.index, sink.name);
        if (const auto device = AudioDevice::fromSink(sink))
            devices.append(*device);
        if (info && !info->defaultSink.isEmpty() && sink.name == info->defaultSink) {
            current = sink.index;
            volume = sink.volume;
        }
    }
    m_sinkNames = names;
    // No server at all answers neither question; a server without outputs still answers.
    const bool available = info.has_value() || sinks.has_value();
    // One signal covers the list, the current device and the availability, so all three are stored
    // before it is emitted.
    if (devices != m_devices || current != m_current || available != m_available) {
        m_devices = devices;
        m_current = current;
        m_available = available;
        emit devicesChanged();
    }
    // Without a default sink in the answer, the last known volume stays.
    if (volume && double(*volume) != m_volume) {
        m_volume = *volume;
        emit volumeChanged();
    }
}

void AudioOutputs::applyStreams(const std::optional<QList<PulseAudio::Stream>> &streams)
{
    QMap<AppVolumes::App, double> volumes;
    QMap<AppVolumes::App, QList<std::uint32_t>> indices;
    for (const PulseAudio::Stream &stream : streams.value_or(QList<PulseAudio::Stream>())) {
        const auto app = AppVolumes::appOf(stream, m_players);
        if (!app || !stream.hasVolume)
            continue;
        // Each stream with a volume is collected, but only the first sets the level shown. Two
        // streams of one player at 40 and 70 show 40, and a later change goes to both.
        indices[*app].append(stream.index);
        if (!volumes.contains(*app))
            volumes.insert(*app, stream.volume);
    }
    m_streams = indices;
    if (volumes != m_appVolumes) {
        m_appVolumes = volumes;
        emit appVolumesChanged();
    }
}

void AudioOutputs::setVolume(double percent)
{
    const auto value = wholePercent(percent);
    if (!value)
        return;
    if (*value != m_volume) {
        m_volume = *value;
        emit volumeChanged();
    }
    // Sent even when the value equals the stored one, since the server's real volume may have
    // moved since the last read.
    audio().setSinkVolume(PulseAudio::defaultSink, *value, this);
}

void AudioOutputs::setAppVolume(const QString &app, double percent)
{
    // A name that is neither "Spotify" nor "Music" is ignored.
    if (const auto which = AppVolumes::fromRawValue(app))
        setVolume(percent, *which);
}

void AudioOutputs::setVolume(double percent, AppVolumes::App app)
{
    const auto value = wholePercent(percent);
    if (!value)
        return;
    // The fallback -1 lies outside 0 to 100, so a player without a stored volume counts as
    // changed, even at 0.
    if (m_appVolumes.value(app, -1) != *value) {
        m_appVolumes.insert(app, *value);
        emit appVolumesChanged();
    }
    // A player that stopped since the last read has no streams left: nothing is sent.
    for (std::uint32_t index : m_streams.value(app))
        audio().setStreamVolume(index, *value, this);
}

void AudioOutputs::switchTo(quint32 id)
{
    // An id the last read did not contain gives an empty name; nothing is switched then, and the
    // refresh below brings the list up to date.
    const QString name = m_sinkNames.value(id);
    if (!name.isEmpty()) {
        audio().setDefaultSink(name, this, [this, id](bool ok) {
            // The current device moves only once the server has accepted the switch, unlike the
            // volumes, which change ahead of the answer.
            if (ok && m_current != id) {
                m_current = id;
                emit devicesChanged();
            }
        });
    }
    refresh();
}

QVariantList AudioOutputs::deviceEntries() const
{
    QVariantList list;
    for (const AudioDevice &device : m_devices) {
        list.append(QVariantMap{
            {QStringLiteral("id"), device.id},
            {QStringLiteral("name"), device.name},
            {QStringLiteral("symbol"), device.symbol()},
            {QStringLiteral("shortName"), device.shortName()},
            {QStringLiteral("current"), m_current == device.id},
        });
    }
    return list;
}

QString AudioOutputs::currentName() const
{
    if (!m_available)
        return QCoreApplication::translate("AudioOutputs", "No sound server");
    // Falls through to the general word when there is no default or the default is a sink that is
    // not listed.
    for (const AudioDevice &device : m_devices) {
        if (m_current == device.id)
            return device.name;
    }
    return QCoreApplication::translate("AudioOutputs", "Output");
}

QVariantList AudioOutputs::playerEntries() const
{
    QVariantList list;
    // Going through all() fixes the row order; a player without a stored volume gets no row.
    for (AppVolumes::App app : AppVolumes::all()) {
        if (!m_appVolumes.contains(app))
            continue;
        list.append(QVariantMap{
            {QStringLiteral("app"), AppVolumes::rawValue(app)},
            {QStringLiteral("title"), AppVolumes::title(app, m_players)},
            {QStringLiteral("icon"), AppVolumes::icon(app, m_players)},
            {QStringLiteral("volume"), m_appVolumes.value(app)},
        });
    }
    return list;
}
