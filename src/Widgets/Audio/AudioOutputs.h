#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Platform/PulseAudio.h"
#include "Support/Service.h"
#include "Widgets/Audio/AppVolumes.h"
#include "Widgets/Audio/AudioDevice.h"

class Preferences;
class QJSEngine;
class QQmlEngine;

// The sound outputs, the default output and its volume, and the own volume of the music
// players that are playing. Read again whenever the sound server announces a change of them,
// while the audio-output widget is on the bar; a change made here shows at once and the read
// after the server's announcement brings its real value.
class AudioOutputs : public Service, public SharedInstance<AudioOutputs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each {id, name, symbol, shortName, current}.
    Q_PROPERTY(QVariantList devices READ deviceEntries NOTIFY devicesChanged)
    // The current device's name, or "Output"; "No sound server" once a read found none.
    Q_PROPERTY(QString currentName READ currentName NOTIFY devicesChanged)
    // False once a read found no sound server, until one answers again.
    Q_PROPERTY(bool available READ available NOTIFY devicesChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    // Each {app, title, icon, volume}, Spotify first; only players that are playing.
    Q_PROPERTY(QVariantList players READ playerEntries NOTIFY appVolumesChanged)

public:
    using FindPlayers = std::function<void(QObject *, std::function<void(AppVolumes::Players)>)>;
    struct Options
    {
        PulseAudio *audio = nullptr;   // none: the shared one at each call
        Preferences *prefs = nullptr;  // none: the shared one
        FindPlayers findPlayers;       // none: AppVolumes::findPlayers
    };

    explicit AudioOutputs(Options options, QObject *parent = nullptr);

    QList<AudioDevice> devices() const { return m_devices; }
    std::optional<std::uint32_t> current() const { return m_current; }
    double volume() const { return m_volume; }
    bool available() const { return m_available; }
    QMap<AppVolumes::App, double> appVolumes() const { return m_appVolumes; }
    // Whether the server's announcements are followed (only while the widget is on the bar).
    bool isWatching() const { return isRunning(); }

    QVariantList deviceEntries() const;
    QString currentName() const;
    QVariantList playerEntries() const;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setVolume(double percent);
    Q_INVOKABLE void setAppVolume(const QString &app, double percent);
    void setVolume(double percent, AppVolumes::App app);
    // Makes the device the default output.
    Q_INVOKABLE void switchTo(quint32 id);

signals:
    void devicesChanged();
    void volumeChanged();
    void appVolumesChanged();

private:
    struct Read;
    PulseAudio &audio() const;
    // Each start() reads at once unless the run that follows will (following starts with a
    // read of its own); the first also looks for the players.
    void onStartCalled(bool first) override;
    void onStart() override;
    void onStop() override;
    void applySinks(const std::optional<PulseAudio::ServerInfo> &info,
                    const std::optional<QList<PulseAudio::Device>> &sinks);
    void applyStreams(const std::optional<QList<PulseAudio::Stream>> &streams);

    PulseAudio *m_audio;
    FindPlayers m_findPlayers;
    bool m_lookedForPlayers = false;
    AppVolumes::Players m_players;

    QList<AudioDevice> m_devices;
    QHash<std::uint32_t, QString> m_sinkNames;
    std::optional<std::uint32_t> m_current;
    bool m_available = true;
    double m_volume = 50;
    QMap<AppVolumes::App, double> m_appVolumes;
    QMap<AppVolumes::App, QList<std::uint32_t>> m_streams;
};
