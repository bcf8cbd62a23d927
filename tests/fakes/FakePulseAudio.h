/*
 * Plays a sound server from plain lists that a test fills in and edits directly. A set changes the
 * lists inside the call and only its result comes later, while a read looks at the lists when its
 * answer is delivered, so a read sees sets made after it was asked. Answers and announcements go
 * through `later`, which counts them in `m_pending` and skips the callback if the asker has been
 * destroyed. A test usually acts, calls `settle` to drain that count, then checks the lists or
 * `calls`.
 */
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

#include "Platform/PulseAudio.h"

// A sound server in memory: devices, streams and defaults the test sets up, answers delivered
// later on the event loop like the real one's, and a log of every call in the order made.
// Sets change the state; `online = false` makes every read answer nothing and every set false.
// Installs itself as the shared instance for its lifetime.
class FakePulseAudio : public PulseAudio
{
public:
    FakePulseAudio() { PulseAudio::setShared(this); }
    // The shared instance is set to null, not back to an earlier one, so two of these must not
    // overlap in lifetime.
    ~FakePulseAudio() override { PulseAudio::setShared(nullptr); }

    QList<Device> sinkList;
    QList<Device> sourceList;
    QList<Stream> streamList;
    ServerInfo info;
    bool online = true;
    QStringList calls;
    // Each entry is the owner, a bit mask of the kinds of change it wants, and its callback. The
    // QPointer turns null when the owner dies, but the entry itself stays in the list.
    QList<std::tuple<QPointer<QObject>, unsigned, std::function<void()>>> watchers;

    void serverInfo(QObject *context, Reply<ServerInfo> reply) override
    {
        calls << QStringLiteral("serverInfo");
        // `online` and `info` are read inside the lambda, at delivery: going offline after the
        // call but before the event loop runs still makes this answer nothing.
        later(context, [this, reply] { reply(online ? std::optional(info) : std::nullopt); });
    }
    void sinks(QObject *context, Reply<QList<Device>> reply) override
    {
        calls << QStringLiteral("sinks");
        later(context, [this, reply] { reply(online ? std::optional(sinkList) : std::nullopt); });
    }
    void sink(const QString &name, QObject *context, Reply<Device> reply) override
    {
        calls << QStringLiteral("sink ") + name;
        later(context, [this, name, reply] {
            // The default is resolved at delivery too, so a default changed in the meantime
            // decides which device is returned. An unknown name gives the same empty answer as
            // being offline.
            const Device *d = find(sinkList, name, info.defaultSink);
            reply(online && d ? std::optional(*d) : std::nullopt);
        });
    }
    void source(const QString &name, QObject *context, Reply<Device> reply) override
    {
        calls << QStringLiteral("source ") + name;
        later(context, [this, name, reply] {
            const Device *d = find(sourceList, name, info.defaultSource);
            reply(online && d ? std::optional(*d) : std::nullopt);
        });
    }
    void playbackStreams(QObject *context, Reply<QList<Stream>> reply) override
    {
        calls << QStringLiteral("streams");
        later(context, [this, reply] { reply(online ? std::optional(streamList) : std::nullopt); });
    }
    void setDefaultSink(const QString &name, QObject *context, Done done = {}) override
    {
        calls << QStringLiteral("setDefaultSink ") + name;
        // The fallback is empty because a default has to be named outright here; the default moves
        // only when the name is found in `sinkList`.
        const bool ok = online && find(sinkList, name, {});
        if (ok)
            info.defaultSink = name;
        finish(context, done, ok);
    }
    void setSinkVolume(const QString &name, double percent, QObject *context, Done done = {}) override
    {
        // The call is logged before it is tried, so failed sets appear in `calls` as well. A
        // volume of 45.0 on "hdmi" is logged as "setSinkVolume hdmi 45", and 37.5 keeps its
        // fraction.
        calls << QStringLiteral("setSinkVolume %1 %2").arg(name).arg(percent);
        finish(context, done, setVolume(sinkList, name, info.defaultSink, percent));
    }
    void setSinkMute(const QString &name, bool muted, QObject *context, Done done = {}) override
    {
        // The flag is logged as a number: muting "hdmi" gives "setSinkMute hdmi 1", unmuting it
        // "setSinkMute hdmi 0".
        calls << QStringLiteral("setSinkMute %1 %2").arg(name).arg(muted);
        finish(context, done, setMute(sinkList, name, info.defaultSink, muted));
    }
    void setSourceVolume(const QString &name, double percent, QObject *context, Done done = {}) override
    {
        calls << QStringLiteral("setSourceVolume %1 %2").arg(name).arg(percent);
        finish(context, done, setVolume(sourceList, name, info.defaultSource, percent));
    }
    void setSourceMute(const QString &name, bool muted, QObject *context, Done done = {}) override
    {
        calls << QStringLiteral("setSourceMute %1 %2").arg(name).arg(muted);
        finish(context, done, setMute(sourceList, name, info.defaultSource, muted));
    }
    void setStreamVolume(std::uint32_t index, double percent, QObject *context, Done done = {}) override
    {
        calls << QStringLiteral("setStreamVolume %1 %2").arg(index).arg(percent);
        auto it = std::find_if(streamList.begin(), streamList.end(),
                               [index](const Stream &s) { return s.index == index; });
        // The percentage may have no raw volume, in which case the stream keeps its old one. `ok`
        // must be tested before `it` or `raw` is dereferenced, as either may be empty.
        const auto raw = volumeFromPercent(percent);
        const bool ok = online && it != streamList.end() && raw;
        if (ok)
            it->volume = percentFromVolume(*raw);
        finish(context, done, ok);
    }

    void watch(QObject *context, unsigned what, std::function<void()> changed) override
    {
        // Nothing is merged: an object that watches twice has two entries and hears a matching
        // announcement twice.
        watchers.append({QPointer<QObject>(context), what, std::move(changed)});
    }
    void unwatch(QObject *context) override
    {
        // This removes every entry of the object, whatever its mask. An announcement already
        // queued holds its own copy of the callback and is still delivered while the object lives.
        watchers.removeIf([context](const auto &w) { return std::get<0>(w) == context; });
    }
    // The server announces changes of `what`: every watcher of them hears, later.
    void announce(unsigned what)
    {
        for (const auto &[context, mask, changed] : watchers) {
            // One shared bit is enough: a watcher with mask 3 hears an announcement of 2, one with
            // mask 4 does not. The callback is copied into the queue, so it may call `watch` or
            // `unwatch` without disturbing this loop.
            if (context && (mask & what))
                later(context.data(), changed);
        }
    }
    qsizetype watching() const
    {
        // Entries whose owner has died are still in the list, so they are left out of the count
        // here.
        return std::count_if(watchers.begin(), watchers.end(), [](const auto &w) { return bool(std::get<0>(w)); });
    }

    static Device device(std::uint32_t index, const QString &name, const QString &description,
                         QMap<QString, QString> properties = {}, int volume = 50)
    {
        Device d;
        d.index = index;
        d.name = name;
        d.description = description;
        d.properties = std::move(properties);
        d.volume = volume;
        return d;
    }

    // Lets what was asked start, then waits until every answer and announcement is delivered,
    // those that asked for more included; a short fixed wait loses some on a busy machine.
    [[nodiscard]] bool settle()
    {
        // The count can be zero simply because the code under test has not asked yet, for instance
        // from a timer of its own; this wait gives it the chance. The result is false if answers
        // are still outstanding after a further 5 seconds.
        QTest::qWait(20);
        return QTest::qWaitFor([this] { return m_pending == 0; }, 5000);
    }

private:
    // Every delayed callback must come through here, or `settle` would not know of it. Queued
    // calls to the one receiver run in the order they were made, and those still waiting are
    // dropped when `m_answers` is destroyed with the fake.
    template <typename Fn>
    void later(QObject *context, Fn fn)
    {
        ++m_pending;
        QMetaObject::invokeMethod(
            &m_answers,
            [this, context = QPointer<QObject>(context), fn = std::move(fn)]() mutable {
                // The count drops before the callback runs, and a callback that asks for more
                // raises it again within the same event. `settle` therefore does not see zero
                // halfway through a chain of requests.
                --m_pending;
                if (context)
                    fn();
            },
            Qt::QueuedConnection);
    }
    void finish(QObject *context, const Done &done, bool ok)
    {
        // Without a callback nothing is queued; the change itself was already made by the caller.
        if (done)
            later(context, [done, ok] { done(ok); });
    }
    // The two placeholder names stand for whatever `fallback` names; any other name is looked up
    // as it is. The pointer leads into the list, so it is good only until that list is next
    // changed.
    static Device *find(QList<Device> &list, const QString &name, const QString &fallback)
    {
        const QString wanted =
            (name == defaultSink || name == defaultSource) ? fallback : name;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Device &d) { return d.name == wanted; });
        return it == list.end() ? nullptr : &*it;
    }
    bool setMute(QList<Device> &list, const QString &name, const QString &fallback, bool muted)
    {
        Device *d = online ? find(list, name, fallback) : nullptr;
        if (d)
            d->muted = muted;
        return d != nullptr;
    }
    bool setVolume(QList<Device> &list, const QString &name, const QString &fallback, double percent)
    {
        Device *d = online ? find(list, name, fallback) : nullptr;
        const auto raw = volumeFromPercent(percent);
        if (!d || !raw)
            return false;
        // The volume goes to raw units and back, so the list holds what the conversion yields,
        // which need not be exactly the percentage asked for.
        d->volume = percentFromVolume(*raw);
        return true;
    }

    QObject m_answers; // answers are queued here, so one whose asker is gone still counts down
    int m_pending = 0;
};
