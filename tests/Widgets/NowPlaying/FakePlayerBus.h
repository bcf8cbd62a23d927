/*
 * An in-memory PlayerBus that a test fills by hand through `players` and inspects through `asked`
 * and `commands`. Answers arrive from the event loop, so a test has to let the loop run before it
 * sees a result. Changing `players` announces nothing by itself; a test that wants the service to
 * notice emits the bus signals or asks for a read.
 */
#pragma once

#include <QPointer>
#include <QTimer>

#include <map>

#include "Widgets/NowPlaying/MprisPlayers.h"

// Players by bus name with their Player properties; a player without properties never answers
// until the test releases it. Records every request and command.
class FakePlayerBus : public PlayerBus
{
public:
    void start() override { started = true; }
    void stop() override { started = false; }
    QStringList names() const override
    {
        QStringList list;
        // The map is ordered by key, so the names come out sorted, including those of players that
        // will not answer.
        for (const auto &[name, value] : players)
            list.append(name);
        return list;
    }
    void properties(const QString &name, QObject *context, Done done) override
    {
        asked.append(name);
        const auto it = players.find(name);
        // Only a known player without properties is held. An unknown name gets std::nullopt, as
        // from a player that has just left.
        if (it != players.end() && !it->second) {
            held.append({QPointer<QObject>(context), std::move(done)});
            return;
        }
        const std::optional<QVariantMap> answer = it == players.end() ? std::nullopt : it->second;
        // The answer is copied now, so later edits to `players` do not change it. The timer
        // delivers it after this call has returned, and drops it if the context is destroyed
        // first.
        QTimer::singleShot(0, context, [done = std::move(done), answer] { done(answer); });
    }
    void command(const QString &name, const QString &method) override { commands.append(name + QLatin1Char(' ') + method); }

    // The held requests get no answer, as when the bus gives up on them.
    void release()
    {
        for (auto &[context, done] : held) {
            // A requester destroyed while waiting is skipped.
            if (context)
                done(std::nullopt);
        }
        held.clear();
    }

    static QVariantMap player(const QString &status, const QString &title, double lengthSeconds = 200,
                              const QString &artUrl = {})
    {
        // MPRIS gives times in microseconds: the default 200 seconds becomes 200000000, and the
        // position is always 10 seconds.
        QVariantMap metadata{{QStringLiteral("xesam:title"), title},
                             {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("Artist")}},
                             {QStringLiteral("mpris:length"), qlonglong(lengthSeconds * 1e6)}};
        if (!artUrl.isEmpty())
            metadata.insert(QStringLiteral("mpris:artUrl"), artUrl);
        return {{QStringLiteral("PlaybackStatus"), status},
                {QStringLiteral("Position"), qlonglong(10e6)},
                {QStringLiteral("Metadata"), metadata}};
    }

    bool started = false;
    std::map<QString, std::optional<QVariantMap>> players;
    QStringList asked;
    QStringList commands;
    QList<std::pair<QPointer<QObject>, Done>> held;
};
