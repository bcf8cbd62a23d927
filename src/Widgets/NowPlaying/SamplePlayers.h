#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "Widgets/NowPlaying/MprisPlayers.h"

// The sample-data mode's one music player: a short playlist that plays along with the clock
// and follows the transport buttons, so the tile shows a track without any player running.
class SamplePlayers : public PlayerBus
{
    Q_OBJECT
public:
    static inline const QString busName = QStringLiteral("org.mpris.MediaPlayer2.sample");

    explicit SamplePlayers(QObject *parent = nullptr);

    void start() override;
    void stop() override { m_trackEnd.stop(); }
    QStringList names() const override { return {busName}; }
    void properties(const QString &name, QObject *context, Done done) override;
    void command(const QString &name, const QString &method) override;

private:
    // Where in the current track the player is, in seconds.
    double position() const;
    void select(int track, double at);
    // Announces the change, as a player does, and again when the track starts over.
    void announce();

    int m_track = 0;
    bool m_playing = true;
    double m_startedAt = 0; // position when m_clock last restarted
    QElapsedTimer m_clock;
    QTimer m_trackEnd;
};
