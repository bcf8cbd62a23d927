#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

#include "Platform/PulseAudio.h"
#include "Support/Service.h"
#include "Support/Setting.h"

class Preferences;
class QJSEngine;
class QQmlEngine;

// The default microphone: live or muted, and its input volume. Muting sets the device's mute
// flag, which the desktop's own microphone indicator and mute key follow; unmuting clears it
// and brings the volume back to the last level seen while it was live.
class MicControl : public Service, public SharedInstance<MicControl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int volume READ volume NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    // False once a read finds no sound server at all, until one answers again.
    Q_PROPERTY(bool available READ available NOTIFY changed)

public:
    static constexpr const char *restoreKey = "micRestoreVolume";
    static constexpr int defaultRestoreVolume = 75;

    struct Options
    {
        PulseAudio *audio = nullptr;     // none: the shared one at each call
        Preferences *prefs = nullptr;    // none: the shared one
        UserDefaults *defaults = nullptr; // none: the standard domain
    };
    explicit MicControl(Options options, QObject *parent = nullptr);

    int volume() const { return m_volume; }
    // Muted by its flag, or live at volume 0.
    bool muted() const { return m_muted || m_volume == 0; }
    bool available() const { return m_available; }
    // Whether the server's announcements are followed (only while the widget is on the bar).
    bool isWatching() const { return isRunning(); }

    // The level an unmute brings back: the stored whole number, kept within 1...100; 75 when
    // none is stored or it is not a whole number.
    static int restoreVolume(UserDefaults &defaults);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void toggle();

signals:
    void changed();

private:
    PulseAudio &audio() const;
    // Following starts with a read of its own: each start() reads at once unless the run that
    // follows will.
    void onStartCalled(bool first) override;
    void onStart() override;
    void onStop() override;
    void publish(int volume, bool muted);
    void setAvailable(bool available);

    PulseAudio *m_audio;
    using RestoreVolumeCodec = ClampedIntCodec<1, 100>;
    Setting<int, RestoreVolumeCodec> m_restoreVolume;
    int m_volume = 50;
    bool m_muted = false;
    bool m_available = true;
};
