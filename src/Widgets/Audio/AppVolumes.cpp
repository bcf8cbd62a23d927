/*
 * Sorts playback streams between Spotify and the desktop's default audio player by comparing
 * stream properties with what desktop entries say. findPlayers starts the chain: a command names
 * the default player, a worker thread reads the entry files, and the resulting Players go to the
 * caller. The caller hands them back to appOf, title and icon, which keep no state of their own.
 */
#include "Widgets/Audio/AppVolumes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include "Platform/CommandRunner.h"
#include "Platform/DesktopApps.h"
#include "Platform/DesktopEntry.h"
#include "Platform/CommandRunner.h"
#include "Platform/OffThread.h"

namespace AppVolumes {

namespace {

QString streamProperty(const PulseAudio::Stream &stream, const char *key)
{
    return stream.properties.value(QString::fromLatin1(key));
}

bool same(const QString &a, const QString &b)
{
    // An empty string matches nothing, not even another empty one. Otherwise a stream without a
    // binary property would belong to a player whose program is unknown.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<Player> readEntryFile(const QString &desktopId)
{
    if (desktopId.isEmpty())
        return std::nullopt;
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Desktop entries are small; a huge file is not one.
    return readDesktopEntry(file.read(256 * 1024));
}

} // namespace

QList<App> all()
{
    return {App::spotify, App::music};
}

QString rawValue(App app)
{
    return app == App::spotify ? QStringLiteral("Spotify") : QStringLiteral("Music");
}

std::optional<App> fromRawValue(const QString &raw)
{
    for (App app : all()) {
        if (rawValue(app) == raw)
            return app;
    }
    return std::nullopt;
}

std::optional<Player> readDesktopEntry(const QByteArray &bytes)
{
    const std::optional<DesktopEntry> entry = DesktopEntry::parse(bytes);
    if (!entry)
        return std::nullopt;
    // The program stays empty when the Exec line cannot be split, and the entry still counts if it
    // has a name. An Exec of "/usr/bin/player %U" gives "player".
    Player player{entry->name, {}, entry->icon};
    // Matched against stream binaries, so only the program's file name counts.
    if (const std::optional<QStringList> arguments = ExecLine::split(entry->exec))
        player.program = QFileInfo(arguments->first()).fileName();
    if (player.name.isEmpty() && player.program.isEmpty())
        return std::nullopt;
    return player;
}

bool isSpotify(const Player &player)
{
    return same(player.program, QStringLiteral("spotify")) || same(player.name, QStringLiteral("spotify"));
}

std::optional<App> appOf(const PulseAudio::Stream &stream, const Players &players)
{
    const QString name = streamProperty(stream, "application.name");
    const QString binary = streamProperty(stream, "application.process.binary");
    // Spotify is tested first and needs no desktop entry, so its streams are recognised even while
    // the players are still unknown.
    if (same(name, QStringLiteral("spotify")) || same(binary, QStringLiteral("spotify")))
        return App::spotify;
    if (players.music && (same(binary, players.music->program) || same(name, players.music->name)))
        return App::music;
    return std::nullopt;
}

QString title(App app, const Players &players)
{
    if (app == App::spotify)
        return QStringLiteral("Spotify");
    if (players.music && !players.music->name.isEmpty())
        return players.music->name;
    return QCoreApplication::translate("AppVolumes", "Music");
}

QString icon(App app, const Players &players)
{
    const std::optional<Player> &player = app == App::spotify ? players.spotify : players.music;
    return player ? player->icon : QString();
}

void findPlayers(QObject *context, std::function<void(Players)> done)
{
    QPointer<QObject> guard(context);
    CommandRunner::run(
        QStringLiteral("/usr/bin/xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("audio/mpeg")},
        context, [guard, done](CommandRunner::Result output) {
            // A failed command leaves the id empty; readEntryFile then finds no music player, but
            // Spotify is still looked up.
            const QString musicId = output ? XdgDesktopApps::desktopId(output->toUtf8()) : QString();
            offThread(guard, [musicId] {
                Players players;
                // The first entry that can be read wins; the second id is tried only when the
                // first gives nothing.
                for (const char *id : {"spotify.desktop", "com.spotify.Client.desktop"}) {
                    players.spotify = readEntryFile(QString::fromLatin1(id));
                    if (players.spotify)
                        break;
                }
                players.music = readEntryFile(musicId);
                // With Spotify as the default audio player, the same application would otherwise
                // fill both fields.
                if (players.music && isSpotify(*players.music))
                    players.music.reset();
                return players;
            }, done);
        });
}

} // namespace AppVolumes
