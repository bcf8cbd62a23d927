/*
 * Follows the default microphone and switches it between muted and live. While the service runs,
 * server announcements lead to refresh, which publishes the state and remembers the last audible
 * level in the defaults. toggle uses that level to unmute, and publishes the expected state before
 * the server confirms it.
 */
#include "Widgets/Audio/MicControl.h"

#include <QQmlEngine>

#include <algorithm>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Support/ReadFailures.h"
#include "Widgets/Audio/AudioLog.h"

MicControl::MicControl(Options options, QObject *parent)
    : Service(ServiceKey::mic, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_audio(options.audio)
    , m_restoreVolume(this, options.defaults ? *options.defaults : UserDefaults::standard(),
                      QString::fromLatin1(restoreKey), defaultRestoreVolume)
{
}

PulseAudio &MicControl::audio() const
{
    return m_audio ? *m_audio : PulseAudio::shared();
}

int MicControl::restoreVolume(UserDefaults &defaults)
{
    // A stored 0 would unmute to silence; anything above the scale means its top.
    return RestoreVolumeCodec::read(defaults, QString::fromLatin1(restoreKey)).value_or(defaultRestoreVolume);
}

void MicControl::onStartCalled(bool)
{
    if (isRunning() || !needed())
        refresh();
}

void MicControl::onStart()
{
    audio().watch(this, PulseAudio::sourceChanges | PulseAudio::serverChanges, [this] { refresh(); });
    // Whatever changed while nobody listened.
    refresh();
}

void MicControl::onStop()
{
    audio().unwatch(this);
}

void MicControl::refresh()
{
    // The server answers in the order asked. No server at all says nothing about the
    // microphone; a server without one keeps the last state.
    audio().serverInfo(this, [this](std::optional<PulseAudio::ServerInfo> info) {
        setAvailable(ReadFailures::answered(lcAudio(), QStringLiteral("sound server"), info.has_value()));
    });
    audio().source(PulseAudio::defaultSource, this, [this](std::optional<PulseAudio::Device> source) {
        // No answer keeps the last volume and mute flag.
        if (!source)
            return;
        publish(source->volume, source->muted);
        // Only a live, audible level is remembered, so muting or turning down to 0 cannot
        // overwrite the level to return to. The comparison avoids storing the same number at every
        // read.
        if (!source->muted && source->volume >= 1 && m_restoreVolume.get() != source->volume)
            m_restoreVolume.set(source->volume);
    });
}

void MicControl::toggle()
{
    if (!m_available) {
        refresh();
        return;
    }
    // muted() also holds for a live microphone at volume 0, so toggling that one raises the volume
    // instead of setting the mute flag.
    if (!muted()) {
        // The volume is kept while muting; only the flag changes.
        publish(m_volume, true);
        audio().setSourceMute(PulseAudio::defaultSource, true, this);
    } else {
        // After a last live level of 60, this publishes and sends 60. Both the flag and the volume
        // are sent, since either alone could leave the microphone silent.
        const int target = m_restoreVolume.get();
        publish(target, false);
        audio().setSourceMute(PulseAudio::defaultSource, false, this);
        audio().setSourceVolume(PulseAudio::defaultSource, target, this);
    }
    refresh();
}

void MicControl::publish(int volume, bool muted)
{
    // Clamped before the comparison, so a source going from 120 to 130 stays at 100 and signals
    // nothing.
    volume = std::clamp(volume, 0, 100);
    if (volume == m_volume && muted == m_muted)
        return;
    m_volume = volume;
    m_muted = muted;
    emit changed();
}

void MicControl::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit changed();
}
