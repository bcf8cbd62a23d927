#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Support/HttpClient.h"
#include "Support/Service.h"
#include "Support/ClockTicker.h"
#include "Widgets/NowPlaying/TrackInfo.h"

class PlayerBus;
class Preferences;
class QJSEngine;
class QQmlEngine;

// Follows what the media players on the session bus play and sends them transport commands.
// "Spotify" is Spotify's own player; "Music" stands for every other player, the first playing
// one in name order, else the first paused one.
class NowPlayingService : public Service, public SharedInstance<NowPlayingService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY trackChanged)
    Q_PROPERTY(QString title READ title NOTIFY trackChanged)
    Q_PROPERTY(QString artist READ artist NOTIFY trackChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY trackChanged)
    // The loaded artwork as an image address, empty while there is none.
    Q_PROPERTY(QString artwork READ artwork NOTIFY artworkChanged)
    // How far the track has played, 0 to 1; moves on the clocks' second tick while it plays.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    enum class Command { playPause, next, previous };
    Q_ENUM(Command)

    static constexpr int repollMs = 300;
    static constexpr int artworkDeadlineMs = 10000;
    static constexpr qint64 artworkMaxBytes = 5 * 1024 * 1024;
    // The artwork is drawn 44 points square; twice that covers high-density screens.
    static constexpr int artworkPixels = 88;

    struct Options
    {
        Preferences *prefs = nullptr; // none: the shared settings
        PlayerBus *bus = nullptr;     // none: the session bus's players
        HttpClient *http = nullptr;   // none: the shared client
        std::function<QDateTime()> now;
        ClockTicker *ticker = nullptr; // none: the shared one
        int repollMs = NowPlayingService::repollMs;
    };

    explicit NowPlayingService(Options options, QObject *parent = nullptr);
    ~NowPlayingService() override;

    // Reads the players once; a read asked for while one runs follows it.
    void poll() override;
    void send(Command command);
    Q_INVOKABLE void playPause() { send(Command::playPause); }
    Q_INVOKABLE void next() { send(Command::next); }
    Q_INVOKABLE void previous() { send(Command::previous); }

    const std::optional<TrackInfo> &track() const { return m_track; }
    bool isPolling() const { return m_polling; }
    // The bus name a command goes to now, empty when there is none.
    QString commandTarget() const;

    bool hasTrack() const { return m_track.has_value(); }
    QString title() const { return m_track ? m_track->title : QString(); }
    QString artist() const { return m_track ? m_track->artist : QString(); }
    bool playing() const { return m_track && m_track->isPlaying; }
    QString artwork() const { return m_artwork; }
    double progress() const;

    // Decoded artwork, cut to a square of `pixels` and written as a PNG data address; empty
    // when the bytes are not an image.
    static QString artworkAddress(const QByteArray &bytes, int pixels);

signals:
    void trackChanged();
    void artworkChanged();
    void progressChanged();

private:
    struct Answer
    {
        std::optional<TrackInfo> track;
        QString busName;
    };
    using AnswerDone = std::function<void(Answer)>;

    PlayerBus &bus() const;
    QDateTime now() const;
    void query(TrackInfo::Player player, AnswerDone done);
    void queryMusic(AnswerDone done);
    void ask(const QList<TrackInfo::Player> &candidates, qsizetype index, Answer best, quint64 pass);
    void onStart() override;
    void onStop() override;
    void finish(Answer answer);
    void publish(Answer answer);
    void loadArtwork();
    void setArtwork(const QString &address);
    void followProgress(bool follow);

    Options m_options;
    bool m_polling = false;
    bool m_pollAgain = false;
    quint64 m_pass = 0;
    std::optional<TrackInfo> m_track;
    QString m_trackBus;
    QString m_artwork;
    std::optional<QUrl> m_artworkUrl;
    HttpCall m_artworkCall;
    quint64 m_artworkGeneration = 0;
    // Held only while a track plays: a paused one's progress stands still.
    ClockSubscription m_progressTick;
    QMetaObject::Connection m_progressConnection;
};
