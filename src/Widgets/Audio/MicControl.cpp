#include "Widgets/Audio/MicControl.h"

#include <QQmlEngine>

#include <algorithm>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/System/KindGate.h"
#include "Support/QmlSupport.h"

MicControl::MicControl()
    : MicControl(Options())
{
}

MicControl::MicControl(Options options, QObject *parent)
    : QObject(parent)
    , m_audio(options.audio)
    , m_prefs(options.prefs ? options.prefs : &Preferences::shared())
    , m_defaults(options.defaults ? options.defaults : &UserDefaults::standard())
{
}

MicControl &MicControl::shared()
{
    static MicControl instance;
    return instance;
}

MicControl *MicControl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

PulseAudio &MicControl::audio() const
{
    return m_audio ? *m_audio : PulseAudio::shared();
}

int MicControl::restoreVolume(const UserDefaults &defaults)
{
    const auto stored = defaults.integer(QString::fromLatin1(restoreKey));
    if (!stored)
        return defaultRestoreVolume;
    // A stored 0 would unmute to silence; anything above the scale means its top.
    return int(std::clamp<qint64>(*stored, 1, 100));
}

void MicControl::start()
{
    if (!m_gate) {
        m_gate = new KindGate({WidgetKind::micMute}, m_prefs, this);
        connect(m_gate, &KindGate::openChanged, this, &MicControl::follow);
    }
    // Following starts with a read of its own.
    if (m_gate->isOpen() && !m_watching)
        follow(true);
    else
        refresh();
}

void MicControl::follow(bool onBar)
{
    if (onBar == m_watching)
        return;
    m_watching = onBar;
    if (!onBar)
        return audio().unwatch(this);
    audio().watch(this, PulseAudio::sourceChanges | PulseAudio::serverChanges, [this] { refresh(); });
    refresh();
}

void MicControl::refresh()
{
    // The server answers in the order asked. No server at all says nothing about the
    // microphone; a server without one keeps the last state.
    audio().serverInfo(this, [this](std::optional<PulseAudio::ServerInfo> info) { setAvailable(info.has_value()); });
    audio().source(PulseAudio::defaultSource, this, [this](std::optional<PulseAudio::Device> source) {
        if (!source)
            return;
        publish(source->volume, source->muted);
        if (!source->muted && source->volume >= 1
            && m_defaults->integer(QString::fromLatin1(restoreKey)) != source->volume)
            m_defaults->set(QString::fromLatin1(restoreKey), qint64(source->volume));
    });
}

void MicControl::toggle()
{
    if (!m_available) {
        refresh();
        return;
    }
    if (!muted()) {
        publish(m_volume, true);
        audio().setSourceMute(PulseAudio::defaultSource, true, this);
    } else {
        const int target = restoreVolume(*m_defaults);
        publish(target, false);
        audio().setSourceMute(PulseAudio::defaultSource, false, this);
        audio().setSourceVolume(PulseAudio::defaultSource, target, this);
    }
    refresh();
}

void MicControl::publish(int volume, bool muted)
{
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
