#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The sound server, as its clients see it: output devices (sinks), input devices (sources),
// the playback streams of applications, the default devices, volumes and mute flags.
//
// Everything is asynchronous and never blocks the caller. Calls are carried out one after the
// other in the order they were made, so a read made after a set sees the set. Every answer
// arrives later on the main thread, never from inside the call, and not at all once `context`
// is gone. Without a server a read answers nothing and a set answers false; nothing is shown.
//
// Volumes are whole percents of the server's normal volume, 0 to 100; louder (boosted)
// volumes read as 100. A write scales all channels together, keeping their balance.
class PulseAudio
{
public:
    // Names the server resolves to the current default devices.
    static inline const QString defaultSink = QStringLiteral("@DEFAULT_SINK@");
    static inline const QString defaultSource = QStringLiteral("@DEFAULT_SOURCE@");

    struct Device
    {
        std::uint32_t index = 0;
        QString name;        // the server's identifier
        QString description; // what people read
        QString activePort;  // empty: none
        int volume = 0;      // percent
        bool muted = false;
        QMap<QString, QString> properties; // the device's text properties ("device.bus", ...)

        bool operator==(const Device &) const = default;
    };

    struct Stream
    {
        std::uint32_t index = 0;
        std::uint32_t sink = 0;
        int volume = 0; // percent
        bool muted = false;
        bool hasVolume = false; // whether its volume can be read and set
        QMap<QString, QString> properties; // "application.name", "application.process.binary", ...

        bool operator==(const Stream &) const = default;
    };

    struct ServerInfo
    {
        QString defaultSink;   // empty: none
        QString defaultSource; // empty: none

        bool operator==(const ServerInfo &) const = default;
    };

    template <typename T>
    using Reply = std::function<void(std::optional<T>)>;
    using Done = std::function<void(bool ok)>;

    // What the server announces changes of. Default devices are part of the server.
    enum Change : unsigned {
        sinkChanges = 1U << 0,
        sourceChanges = 1U << 1,
        streamChanges = 1U << 2,
        serverChanges = 1U << 3,
    };

    virtual ~PulseAudio() = default;

    virtual void serverInfo(QObject *context, Reply<ServerInfo> reply) = 0;
    virtual void sinks(QObject *context, Reply<QList<Device>> reply) = 0;
    // One device by name (or defaultSink / defaultSource).
    virtual void sink(const QString &name, QObject *context, Reply<Device> reply) = 0;
    virtual void source(const QString &name, QObject *context, Reply<Device> reply) = 0;
    virtual void playbackStreams(QObject *context, Reply<QList<Stream>> reply) = 0;

    virtual void setDefaultSink(const QString &name, QObject *context, Done done = {}) = 0;
    // `percent` must be finite; it is clamped to 0...100.
    virtual void setSinkVolume(const QString &name, double percent, QObject *context, Done done = {}) = 0;
    virtual void setSinkMute(const QString &name, bool muted, QObject *context, Done done = {}) = 0;
    virtual void setSourceVolume(const QString &name, double percent, QObject *context, Done done = {}) = 0;
    virtual void setSourceMute(const QString &name, bool muted, QObject *context, Done done = {}) = 0;
    virtual void setStreamVolume(std::uint32_t index, double percent, QObject *context, Done done = {}) = 0;

    // Calls `changed` on the main thread after the server announced a change of any of `what`
    // (a burst comes as one call), and whenever the server is lost or found again, until
    // `context` is gone or unwatches. Nothing here asks the server on a schedule.
    virtual void watch(QObject *context, unsigned what, std::function<void()> changed) = 0;
    virtual void unwatch(QObject *context) = 0;

    static PulseAudio &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(PulseAudio *audio);

    // The server's volume scale: this raw value is 100 %.
    static constexpr std::uint32_t normalVolume = 0x10000U;
    // Raw volume to a whole percent, rounded, clamped to 0...100 (invalid raw values read 0).
    static int percentFromVolume(std::uint32_t volume);
    // Percent (clamped to 0...100) to the raw volume; nothing for a value that is not finite.
    static std::optional<std::uint32_t> volumeFromPercent(double percent);
};

// libpulse on a threaded main loop: one connection, made on first use (never spawning a
// server), and made again after it failed, at most once per reconnect interval. While anyone
// watches, a lost server is looked for again after the reconnect interval, then less often.
class PulseAudioClient : public QObject, public PulseAudio
{
    Q_OBJECT
public:
    struct Options
    {
        QString server; // empty: the default server of the session
        std::chrono::milliseconds reconnectInterval{5000};
        // The longest wait between looks for a lost server while anyone watches.
        std::chrono::milliseconds longestRetry{60000};
    };
    PulseAudioClient();
    explicit PulseAudioClient(Options options);
    ~PulseAudioClient() override;

    void serverInfo(QObject *context, Reply<ServerInfo> reply) override;
    void sinks(QObject *context, Reply<QList<Device>> reply) override;
    void sink(const QString &name, QObject *context, Reply<Device> reply) override;
    void source(const QString &name, QObject *context, Reply<Device> reply) override;
    void playbackStreams(QObject *context, Reply<QList<Stream>> reply) override;
    void setDefaultSink(const QString &name, QObject *context, Done done = {}) override;
    void setSinkVolume(const QString &name, double percent, QObject *context, Done done = {}) override;
    void setSinkMute(const QString &name, bool muted, QObject *context, Done done = {}) override;
    void setSourceVolume(const QString &name, double percent, QObject *context, Done done = {}) override;
    void setSourceMute(const QString &name, bool muted, QObject *context, Done done = {}) override;
    void setStreamVolume(std::uint32_t index, double percent, QObject *context, Done done = {}) override;
    void watch(QObject *context, unsigned what, std::function<void()> changed) override;
    void unwatch(QObject *context) override;

    struct Engine;

private:
    struct Watcher
    {
        QPointer<QObject> context;
        unsigned what = 0;
        std::function<void()> changed;
    };
    // On the main thread: the server's announcements, and its loss or return (`all` then).
    void announce(unsigned what);
    void connectionChanged(bool ready);
    void pruneWatchers();

    std::unique_ptr<Engine> m_engine;
    QList<Watcher> m_watchers;
    QTimer *m_retry = nullptr;
    std::chrono::milliseconds m_retryDelay{0};
};
