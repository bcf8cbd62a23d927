/*
 * Turns what the players on the bus report into one published track, with its artwork and
 * progress. A pass runs from poll through ask and query to finish and publish, with asynchronous
 * replies in between: m_polling keeps passes from overlapping, and m_pass makes the replies of an
 * abandoned one harmless. publish starts the artwork loading when the address moved, and a
 * generation number of its own guards that slower path. Passes begin on start, on bus signals and
 * shortly after a command, but only while the gate is open.
 */
#include "Widgets/NowPlaying/NowPlayingService.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <memory>
#include <utility>

#include "Preferences.h"
#include "Platform/ImageFile.h"
#include "Support/Demo.h"
#include "Platform/OffThread.h"
#include "Widgets/NowPlaying/MprisPlayers.h"
#include "Widgets/NowPlaying/MprisText.h"
#include "Widgets/NowPlaying/SamplePlayers.h"
#include "Support/ReadFailures.h"
#include "Widgets/NowPlaying/NowPlayingLog.h"

NowPlayingService::NowPlayingService(Options options, QObject *parent)
    : Service(ServiceKey::nowPlaying, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_options(std::move(options))
{
}

NowPlayingService::~NowPlayingService()
{
    // The reply handler captures this, so the request is dropped before the members it uses are
    // destroyed.
    m_artworkCall.cancel();
}

PlayerBus &NowPlayingService::bus() const
{
    if (m_options.bus)
        return *m_options.bus;
    // The choice between sample and real players is made once, on first use, and the object stays
    // for the rest of the process, shared by every service without a bus of its own.
    static PlayerBus *players = Demo::isOn() ? static_cast<PlayerBus *>(new SamplePlayers) : new MprisPlayers;
    return *players;
}

QDateTime NowPlayingService::now() const
{
    return m_options.now ? m_options.now() : QDateTime::currentDateTimeUtc();
}

void NowPlayingService::onStart()
{
    // The signals are connected before the players start, so a change announced during their start
    // is not lost. The poll at the end reads the state that no signal announces.
    PlayerBus &players = bus();
    connect(&players, &PlayerBus::namesChanged, this, &NowPlayingService::poll);
    connect(&players, &PlayerBus::playerChanged, this, &NowPlayingService::poll);
    players.start();
    poll();
}

void NowPlayingService::onStop()
{
    PlayerBus &players = bus();
    disconnect(&players, nullptr, this, nullptr);
    players.stop();
    // A reply still on its way carries the old number and is dropped in ask. finish then never
    // runs for that pass, so the flags have to be cleared here, or the next start could not poll.
    ++m_pass;
    m_polling = m_pollAgain = false;
    followProgress(false);
}

void NowPlayingService::poll()
{
    // A late repoll after a command, with the tile gone and no panel open, reads nothing.
    if (!gate().isOpen())
        return followProgress(false);
    // However many requests arrive during a pass, they leave one mark, and finish starts a single
    // further pass for them.
    if (m_polling) {
        m_pollAgain = true;
        return;
    }
    const QStringList names = bus().names();
    // The order decides ties: with both playing, or both paused, the music player is chosen over
    // Spotify.
    QList<TrackInfo::Player> candidates;
    if (!Mpris::musicPlayers(names).isEmpty())
        candidates.append(TrackInfo::Player::music);
    if (names.contains(Mpris::spotify))
        candidates.append(TrackInfo::Player::spotify);
    if (candidates.isEmpty())
        return publish({});
    m_polling = true;
    ask(candidates, 0, {}, ++m_pass);
}

// The candidates one after another: the first playing answer wins, else the first paused one.
void NowPlayingService::ask(const QList<TrackInfo::Player> &candidates, qsizetype index, Answer best, quint64 pass)
{
    // Nobody was playing: best holds the first paused track, or nothing, which clears the
    // published one.
    if (index >= candidates.size())
        return finish(std::move(best));
    // The lambda owns copies of the list and of best because the reply may come after this call
    // has returned. With music paused and Spotify playing, index 0 stores music in best, and index
    // 1 then finishes with Spotify.
    query(candidates[index], [this, candidates, index, best, pass](Answer answer) mutable {
        if (pass != m_pass)
            return;
        if (answer.track && answer.track->isPlaying)
            return finish(std::move(answer));
        if (answer.track && !best.track)
            best = std::move(answer);
        ask(candidates, index + 1, std::move(best), pass);
    });
}

// A change announced while the players were being read may not be in this answer: read again.
void NowPlayingService::finish(Answer answer)
{
    // Cleared before the poll below, which would otherwise only set m_pollAgain again and read
    // nothing.
    m_polling = false;
    publish(std::move(answer));
    if (std::exchange(m_pollAgain, false))
        poll();
}

void NowPlayingService::query(TrackInfo::Player player, AnswerDone done)
{
    if (player == TrackInfo::Player::music)
        return queryMusic(std::move(done));
    // No properties means no answer from Spotify. A stopped one gives the empty text, which parse
    // also turns into no track. The time is taken as the reply arrives, so it belongs to the
    // position just read.
    bus().properties(Mpris::spotify, this, [this, done = std::move(done)](std::optional<QVariantMap> properties) {
        if (!properties)
            return done({});
        done({TrackInfo::parse(TrackInfo::Player::spotify, Mpris::answer(TrackInfo::Player::spotify, *properties), now()),
              Mpris::spotify});
    });
}

// Every other player is asked at once, so one that hangs costs the pass one time limit, not one
// per player; then the first playing one in name order, else the first paused one, answers.
void NowPlayingService::queryMusic(AnswerDone done)
{
    // The names are read afresh, not handed over from poll, so the list can be empty here; without
    // the check below, no callback would ever call done and the pass would hang.
    const QStringList players = Mpris::musicPlayers(bus().names());
    struct Gathering
    {
        QList<std::optional<QVariantMap>> answers;
        qsizetype pending = 0;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->answers.resize(players.size());
    // The full count is set before the first request goes out, so an early reply cannot bring it
    // to zero while others are still to be asked.
    gathering->pending = players.size();
    if (players.isEmpty())
        return done({});
    for (qsizetype i = 0; i < players.size(); ++i) {
        bus().properties(players[i], this, [this, players, gathering, i, done](std::optional<QVariantMap> properties) {
            // A player that is on the bus and does not answer is worth a line; one not running is not.
            ReadFailures::answered(lcNowPlaying(), players[i], properties.has_value());
            // Stored by index, not by arrival, so the choice below follows name order whichever
            // player replies first.
            gathering->answers[i] = std::move(properties);
            if (--gathering->pending > 0)
                return;
            // Only the last reply gets here. The outer loop goes by state, so with the first
            // player paused and the third playing, the third wins; a paused one is considered only
            // after no playing one was found.
            for (const Mpris::Status wanted : {Mpris::Status::Playing, Mpris::Status::Paused}) {
                for (qsizetype j = 0; j < players.size(); ++j) {
                    const auto &answer = gathering->answers[j];
                    if (!answer || Mpris::status(*answer) != wanted)
                        continue;
                    return done({TrackInfo::parse(TrackInfo::Player::music,
                                                  Mpris::answer(TrackInfo::Player::music, *answer), now()),
                                 players[j]});
                }
            }
            done({});
        });
    }
}

void NowPlayingService::publish(Answer answer)
{
    // Set outside the comparison, since another player can report an equal track and commands must
    // still go to the one that answered.
    m_trackBus = answer.track ? answer.busName : QString();
    // Equality covers position and fetchedAt too, so a new read of the same song usually counts as
    // a change. The artwork address is compared separately, which keeps the picture from being
    // loaded again at each read.
    if (answer.track != m_track) {
        const bool artworkMoved = (answer.track ? answer.track->artworkURL : std::nullopt) != m_artworkUrl;
        m_track = std::move(answer.track);
        emit trackChanged();
        emit progressChanged();
        if (artworkMoved)
            loadArtwork();
    }
    // Also run when the track is unchanged; repeated calls with the same value have no further
    // effect.
    followProgress(playing());
}

QString NowPlayingService::commandTarget() const
{
    // With no track, the first music player by name is addressed even if it is stopped, so that
    // play can start it. Spotify alone without a track gives an empty target.
    if (m_track)
        return m_trackBus;
    return Mpris::musicPlayers(bus().names()).value(0);
}

void NowPlayingService::send(Command command)
{
    const QString target = commandTarget();
    if (!target.isEmpty()) {
        // Indexed by Command, so the order must stay that of the enum: playPause 0, next 1,
        // previous 2.
        static const char *const methods[] = {"PlayPause", "Next", "Previous"};
        bus().command(target, QLatin1String(methods[int(command)]));
    }
    // The player gets a moment to act before it is read. This also runs when there was no target
    // to send to.
    QTimer::singleShot(m_options.repollMs, this, &NowPlayingService::poll);
}

void NowPlayingService::followProgress(bool follow)
{
    if (!follow) {
        disconnect(m_progressConnection);
        m_progressTick = {};
        return;
    }
    // A second connection would emit progressChanged twice per tick. disconnect above leaves the
    // handle testing false, which lets a later call connect again.
    if (m_progressConnection)
        return;
    // The clocks' tick, so the bar redraws once a second for both.
    ClockTicker *ticker = m_options.ticker ? m_options.ticker : &ClockTicker::shared();
    m_progressTick = ClockSubscription(ticker, ClockTicker::Period::Second);
    m_progressConnection = connect(ticker, &ClockTicker::secondTick, this, &NowPlayingService::progressChanged);
}

double NowPlayingService::progress() const
{
    return TrackInfo::progress(m_track, now());
}

// ---- Artwork -------------------------------------------------------------------------------

QString NowPlayingService::artworkAddress(const QByteArray &bytes, int pixels)
{
    QImage image = ImageFile::decode(bytes);
    if (image.isNull() || pixels <= 0)
        return {};
    // The shorter side is brought to the wanted size and the longer one cut evenly. A 640 by 480
    // image at 88 pixels becomes 117 by 88, and the copy starts at x = 14.
    image = image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    image = image.copy((image.width() - pixels) / 2, (image.height() - pixels) / 2, pixels, pixels);
    // The tile shows it with rounded corners; cutting them here spares the view a mask.
    QImage rounded(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; those outside the rounded path are never painted and
    // would show as noise.
    rounded.fill(Qt::transparent);
    {
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath corners;
        // The radius grows with the size: 88 pixels give 18.
        const qreal radius = pixels * 9.0 / 44.0;
        corners.addRoundedRect(QRectF(0, 0, pixels, pixels), radius, radius);
        painter.setClipPath(corners);
        painter.drawImage(0, 0, image);
    }
    image = rounded;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

namespace {

// Reads and decodes off the main thread; the answer comes back on it, to a service still alive.
void decodeInBackground(QObject *owner, std::function<QByteArray()> read, std::function<void(QString)> publish)
{
    offThread(
        owner,
        [read = std::move(read)] {
            return NowPlayingService::artworkAddress(read(), NowPlayingService::artworkPixels);
        },
        std::move(publish));
}

QByteArray readSmallFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    // The limit itself is already too much: at 5 MiB, 5242880 bytes are refused and 5242879
    // accepted.
    if (!info.isFile() || info.size() >= limit)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file can grow after the size check, so the read is bounded too, and a result that fills
    // the limit is discarded instead of passed on cut short.
    const QByteArray bytes = file.read(limit);
    return bytes.size() >= limit ? QByteArray() : bytes;
}

} // namespace

void NowPlayingService::loadArtwork()
{
    m_artworkCall.cancel();
    // Cancelling stops a request but not a decode already running; its late result carries an
    // older number and is ignored by publish below.
    const quint64 generation = ++m_artworkGeneration;
    // Remembered even when the address is then refused or fails, so the next read of the same
    // track does not try again.
    m_artworkUrl = m_track ? m_track->artworkURL : std::nullopt;
    setArtwork({});
    if (!m_artworkUrl || !TrackInfo::isArtworkAllowed(*m_artworkUrl))
        return;
    const auto publish = [this, generation](const QString &address) {
        if (generation == m_artworkGeneration)
            setArtwork(address);
    };
    if (m_artworkUrl->isLocalFile()) {
        const QString path = m_artworkUrl->toLocalFile();
        decodeInBackground(this, [path] { return readSmallFile(path, artworkMaxBytes); }, publish);
        return;
    }
    HttpRequest request;
    request.url = *m_artworkUrl;
    request.deadline = std::chrono::milliseconds(artworkDeadlineMs);
    request.maxBodySize = artworkMaxBytes;
    request.redirects = HttpRequest::Redirects::HttpsOnly;
    HttpClient &http = m_options.http ? *m_options.http : HttpClient::shared();
    m_artworkCall = http.send(request, this, [this, publish](const HttpResponse &response) {
        // The artwork was emptied above, so a failed request leaves none until the address
        // changes.
        if (!response.ok())
            return;
        const QByteArray body = response.body;
        decodeInBackground(this, [body] { return body; }, publish);
    });
}

void NowPlayingService::setArtwork(const QString &address)
{
    if (address == m_artwork)
        return;
    m_artwork = address;
    emit artworkChanged();
}
