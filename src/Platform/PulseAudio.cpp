/*
 * Talks to a PulseAudio server on a thread run by libpulse and hands results back on the client
 * object's thread. A public call wraps its reply with Engine::answer, packs the request into an Op
 * and submits it; the engine connects when needed and sends one Op at a time, whose callback posts
 * the answer and calls finished to start the next. Server announcements take a second path:
 * announced gathers change bits and announce passes them to the watchers. The loop lock guards the
 * connection and the queue, while watchers and the retry timer belong to the client's thread.
 */
#include "Platform/PulseAudio.h"

#include <QPointer>

#include <pulse/context.h>
#include <pulse/subscribe.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>

#include "Platform/Rounding.h"

static_assert(PulseAudio::normalVolume == PA_VOLUME_NORM);

namespace {

// Used in place of the real client while set. Nothing here deletes it, so whoever sets it must
// keep the object alive and reset this to null before destroying it.
PulseAudio *g_override = nullptr;

QMap<QString, QString> copyProperties(const pa_proplist *list)
{
    QMap<QString, QString> map;
    if (!list)
        return map;
    void *state = nullptr;
    while (const char *key = pa_proplist_iterate(list, &state)) {
        // Only text values; binary ones are of no use here.
        if (const char *value = pa_proplist_gets(list, key))
            map.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return map;
}

// The loudest channel stands for the whole device or stream: with channels at 65536 and 32768 the
// result is 100. This matches the write side, where pa_cvolume_scale brings the loudest channel to
// the target. An invalid volume reads as 0.
int percentOf(const pa_cvolume &volume)
{
    return pa_cvolume_valid(&volume) ? PulseAudio::percentFromVolume(pa_cvolume_max(&volume)) : 0;
}

// Serves sinks and sources alike, since both info structs use the same names for the members read
// here. It must run inside the libpulse callback, as info and its strings are not valid
// afterwards.
template <typename Info>
PulseAudio::Device copyDevice(const Info &info)
{
    PulseAudio::Device device;
    device.index = info.index;
    device.name = QString::fromUtf8(info.name);
    device.description = QString::fromUtf8(info.description);
    if (info.active_port && info.active_port->name)
        device.activePort = QString::fromUtf8(info.active_port->name);
    device.volume = percentOf(info.volume);
    device.muted = info.mute != 0;
    device.properties = copyProperties(info.proplist);
    return device;
}

PulseAudio::Stream copyStream(const pa_sink_input_info &info)
{
    PulseAudio::Stream stream;
    stream.index = info.index;
    stream.sink = info.sink;
    stream.hasVolume = info.has_volume != 0;
    stream.volume = stream.hasVolume ? percentOf(info.volume) : 0;
    stream.muted = info.mute != 0;
    stream.properties = copyProperties(info.proplist);
    return stream;
}

} // namespace

PulseAudio &PulseAudio::shared()
{
    if (g_override)
        return *g_override;
    static PulseAudioClient real;
    return real;
}

void PulseAudio::setShared(PulseAudio *audio)
{
    g_override = audio;
}

// Maps 65536 to 100 and 32768 to 50. Amplified volumes are cut to 100, so 98304 (150 percent) also
// reads as 100, while a value above PA_VOLUME_MAX is no volume and gives 0.
int PulseAudio::percentFromVolume(std::uint32_t volume)
{
    if (volume > PA_VOLUME_MAX)
        return 0;
    return std::clamp(int(roundHalfAwayFromZero(double(volume) * 100.0 / double(normalVolume))), 0, 100);
}

// Reverses percentFromVolume for 0 to 100: 33 gives 21626.88, rounded to 21627, which reads back
// as 33. Values outside are clamped, but NaN and infinities are refused, since clamping leaves NaN
// as it is and converting that to an integer is undefined.
std::optional<std::uint32_t> PulseAudio::volumeFromPercent(double percent)
{
    if (!std::isfinite(percent))
        return std::nullopt;
    const double clamped = std::clamp(percent, 0.0, 100.0);
    return std::uint32_t(roundHalfAwayFromZero(clamped * double(normalVolume) / 100.0));
}

// Lives on the main thread's side and on the loop thread's: everything below the lock is
// touched only with the loop locked (from the main thread) or from the loop thread itself.
struct PulseAudioClient::Engine
{
    // One request (or a short chain of them) to the server. Exactly one of its answers is
    // delivered: the server's, or the failure when it cannot be sent or the connection drops.
    struct Op
    {
        virtual ~Op() = default;
        // Sends the first request, with the loop locked. False means nothing was sent; startNext
        // then calls fail and destroys the op.
        virtual bool start(pa_context *context) = 0;
        virtual void fail() = 0;
        Engine *engine = nullptr;
        pa_operation *pending = nullptr;

        // Keeps the request it just sent so a dropped connection can cancel it.
        bool track(pa_operation *op)
        {
            // A volume change sends a read and then a write through the same op, so the handle of
            // the earlier request is released before the new one takes its place.
            if (pending)
                pa_operation_unref(pending);
            pending = op;
            return op != nullptr;
        }
        void cancel()
        {
            if (pending) {
                // Once cancelled, the request no longer calls back, so its callback cannot reach
                // an op that is about to be destroyed.
                pa_operation_cancel(pending);
                pa_operation_unref(pending);
                pending = nullptr;
            }
        }
    };

    QObject *receiver = nullptr;
    Options options;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    // True from the connect call until the context is ready or dropped. Requests that arrive
    // meanwhile wait in the queue instead of starting a second connection.
    bool connecting = false;
    std::optional<std::chrono::steady_clock::time_point> lastAttempt;
    std::deque<std::unique_ptr<Op>> queue;
    // The one op whose answer is awaited. Libpulse holds a raw pointer to it as userdata, so it
    // has to stay here until its callback has run or its request is cancelled.
    std::unique_ptr<Op> current;
    // Whether the server's announcements are wanted; the two calls below run on the main thread.
    bool subscribed = false;
    std::function<void(unsigned)> onChanges;
    std::function<void(bool ready)> onConnection;
    // Announcements not yet handed over: a burst becomes one call on the main thread.
    std::atomic<unsigned> pendingChanges{0};

    // Requests still open are dropped without an answer. The lock keeps the loop thread out while
    // the op, the queue and the context go. It must be released before the stop, because stopping
    // waits for the loop thread to end, and that thread needs the lock to get there.
    ~Engine()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        if (current)
            current->cancel();
        current.reset();
        queue.clear();
        dropContext();
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    // Wraps an answer so it runs on the main thread, and only while `context` lives.
    std::function<void(std::function<void()>)> poster(QObject *context)
    {
        // The guard is read when the queued call runs, not when it is posted, so a context
        // destroyed in between gets no answer. Without a context the client itself is the guard.
        QPointer<QObject> guard(context ? context : receiver);
        QObject *target = receiver;
        return [guard, target](std::function<void()> call) {
            QMetaObject::invokeMethod(
                target,
                [guard, call = std::move(call)] {
                    if (guard)
                        call();
                },
                Qt::QueuedConnection);
        };
    }

    template <typename T>
    std::function<void(std::optional<T>)> answer(QObject *context, Reply<T> reply)
    {
        auto post = poster(context);
        return [post, reply = std::move(reply)](std::optional<T> value) {
            if (reply)
                post([reply, value = std::move(value)] { reply(value); });
        };
    }

    std::function<void(bool)> answer(QObject *context, Done done)
    {
        auto post = poster(context);
        return [post, done = std::move(done)](bool ok) {
            if (done)
                post([done, ok] { done(ok); });
        };
    }

    // Starts the loop thread on first need. After a failed start loop is null again, so the next
    // request makes a fresh try.
    bool ensureLoop()
    {
        if (loop)
            return true;
        loop = pa_threaded_mainloop_new();
        if (!loop || pa_threaded_mainloop_start(loop) < 0) {
            if (loop)
                pa_threaded_mainloop_free(loop);
            loop = nullptr;
            return false;
        }
        return true;
    }

    // Takes ownership of the op. It joins the queue before connectOrFail runs, since that may call
    // failAll at once and the new op has to be among those answered. While a connection is being
    // set up nothing more happens here: stateChanged starts the queue on PA_CONTEXT_READY.
    void submit(std::unique_ptr<Op> op)
    {
        op->engine = this;
        if (!ensureLoop()) {
            op->fail();
            return;
        }
        pa_threaded_mainloop_lock(loop);
        queue.push_back(std::move(op));
        if (isReady())
            startNext();
        else if (!connecting)
            connectOrFail();
        pa_threaded_mainloop_unlock(loop);
    }

    bool isReady() const { return context && pa_context_get_state(context) == PA_CONTEXT_READY; }

    void post(std::function<void()> call)
    {
        QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
    }

    // Main thread. Turning announcements on also looks for the server when there is no
    // connection; when none can be tried now, the caller hears of it as a loss.
    void setSubscribed(bool on)
    {
        if (!on && !loop)
            return;
        if (!ensureLoop())
            return;
        pa_threaded_mainloop_lock(loop);
        // While a connection is being set up, storing the flag is enough, as stateChanged
        // subscribes once the context is ready.
        subscribed = on;
        if (isReady()) {
            subscribe();
        } else if (on && !connecting) {
            connectOrFail();
            if (!context)
                post([this] { onConnection(false); });
        }
        pa_threaded_mainloop_unlock(loop);
    }

    // Sent on the current connection without a callback, so the outcome is not reported and the
    // handle is released at once. An empty mask together with a null callback ends the
    // announcements.
    void subscribe()
    {
        const auto mask = subscribed ? pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE
                                                              | PA_SUBSCRIPTION_MASK_SINK_INPUT
                                                              | PA_SUBSCRIPTION_MASK_SERVER)
                                     : PA_SUBSCRIPTION_MASK_NULL;
        pa_context_set_subscribe_callback(context, subscribed ? &Engine::announced : nullptr, this);
        if (pa_operation *op = pa_context_subscribe(context, mask, nullptr, nullptr))
            pa_operation_unref(op);
    }

    // Runs on the loop thread. Only an event that finds no bits pending posts a call: if a sink
    // event is followed by a server event before the main thread gets to it, the second just adds
    // its bit and the one call delivers both. The exchange empties the bits before onChanges runs,
    // so a later event posts again.
    static void announced(pa_context *, pa_subscription_event_type_t type, std::uint32_t, void *userdata)
    {
        auto *self = static_cast<Engine *>(userdata);
        unsigned change = 0;
        switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
        case PA_SUBSCRIPTION_EVENT_SINK:
            change = PulseAudio::sinkChanges;
            break;
        case PA_SUBSCRIPTION_EVENT_SOURCE:
            change = PulseAudio::sourceChanges;
            break;
        case PA_SUBSCRIPTION_EVENT_SINK_INPUT:
            change = PulseAudio::streamChanges;
            break;
        case PA_SUBSCRIPTION_EVENT_SERVER:
            change = PulseAudio::serverChanges;
            break;
        default:
            return;
        }
        if (self->pendingChanges.fetch_or(change) == 0)
            self->post([self] { self->onChanges(self->pendingChanges.exchange(0)); });
    }

    // Called with the loop locked. Attempts, successful or not, are at least reconnectInterval
    // apart: with an interval of 5 s, a request that needs a connection 2 s after the last attempt
    // fails at once, together with the rest of the queue.
    void connectOrFail()
    {
        const auto now = std::chrono::steady_clock::now();
        if (lastAttempt && now - *lastAttempt < options.reconnectInterval) {
            failAll();
            return;
        }
        lastAttempt = now;
        dropContext();
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Tamsel");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "app.tamsel.Tamsel");
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Tamsel", props);
        pa_proplist_free(props);
        if (!context) {
            failAll();
            return;
        }
        pa_context_set_state_callback(context, &Engine::stateChanged, this);
        const QByteArray server = options.server.toUtf8();
        // Set first: a failure may already be reported from inside the connect call.
        connecting = true;
        if (pa_context_connect(context, server.isEmpty() ? nullptr : server.constData(),
                               PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            dropContext();
            failAll();
        }
    }

    // Runs with the loop lock held. Losing the connection fails the queued requests as well as the
    // one in flight; none is kept for the next connection.
    static void stateChanged(pa_context *c, void *userdata)
    {
        auto *self = static_cast<Engine *>(userdata);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            self->connecting = false;
            if (self->subscribed) {
                self->subscribe();
                self->post([self] { self->onConnection(true); });
            }
            self->startNext();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            self->connecting = false;
            self->dropContext();
            self->failAll();
            if (self->subscribed)
                self->post([self] { self->onConnection(false); });
            break;
        default:
            break;
        }
    }

    void dropContext()
    {
        if (!context)
            return;
        // Disconnecting changes the state to terminated; with the callback still set, stateChanged
        // would be entered again from in here.
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
        connecting = false;
    }

    // The current op is cancelled before its failure is reported, so no late callback can give a
    // second answer. Each waiting op leaves the queue before its fail runs.
    void failAll()
    {
        if (current) {
            current->cancel();
            current->fail();
            current.reset();
        }
        while (!queue.empty()) {
            std::unique_ptr<Op> op = std::move(queue.front());
            queue.pop_front();
            op->fail();
        }
    }

    // Sends queued ops in order, one at a time. The op becomes current before start is called, so
    // it has its owner by the time libpulse gets its address. If it cannot be sent it fails, and
    // the loop goes on to the next one.
    void startNext()
    {
        while (!current && !queue.empty() && context) {
            std::unique_ptr<Op> op = std::move(queue.front());
            queue.pop_front();
            Op *raw = op.get();
            current = std::move(op);
            if (!raw->start(context)) {
                raw->cancel();
                raw->fail();
                current.reset();
            }
        }
    }

    // Called from a request's own callback once its answer is delivered.
    void finished(Op *op)
    {
        if (current.get() != op)
            return;
        if (op->pending) {
            pa_operation_unref(op->pending);
            op->pending = nullptr;
        }
        // The op is destroyed here, so a callback must call finished as its last step and leave
        // self alone afterwards.
        current.reset();
        startNext();
    }
};

namespace {

using Engine = PulseAudioClient::Engine;

struct ServerInfoOp : Engine::Op
{
    std::function<void(std::optional<PulseAudio::ServerInfo>)> answer;
    bool start(pa_context *c) override { return track(pa_context_get_server_info(c, &callback, this)); }
    void fail() override { answer(std::nullopt); }
    static void callback(pa_context *, const pa_server_info *info, void *userdata)
    {
        auto *self = static_cast<ServerInfoOp *>(userdata);
        if (info) {
            PulseAudio::ServerInfo value;
            value.defaultSink = QString::fromUtf8(info->default_sink_name);
            value.defaultSource = QString::fromUtf8(info->default_source_name);
            self->answer(value);
        } else {
            self->answer(std::nullopt);
        }
        self->engine->finished(self);
    }
};

// A list of sinks, one sink or one source: libpulse calls back once per entry, then once
// with eol > 0 (done) or eol < 0 (failed, or no such device).
template <typename Info, typename Value>
struct ListOp : Engine::Op
{
    std::function<pa_operation *(pa_context *, ListOp *)> request;
    std::function<void(std::optional<Value>)> answer;
    QList<typename Value::value_type> items;

    bool start(pa_context *c) override { return track(request(c, this)); }
    void fail() override { answer(std::nullopt); }
    static void callback(pa_context *, const Info *info, int eol, void *userdata)
    {
        auto *self = static_cast<ListOp *>(userdata);
        // Entries pile up in items without ending the op; only the closing call answers and
        // finishes it. A server without sinks sends just that call, which yields an empty list,
        // not a failure.
        if (eol == 0) {
            if (info)
                self->items.append(copy(*info));
            return;
        }
        if (eol > 0)
            self->answer(self->items);
        else
            self->answer(std::nullopt);
        self->engine->finished(self);
    }
    static typename Value::value_type copy(const Info &info)
    {
        if constexpr (std::is_same_v<Info, pa_sink_input_info>)
            return copyStream(info);
        else
            return copyDevice(info);
    }
};

using SinkListOp = ListOp<pa_sink_info, QList<PulseAudio::Device>>;
using SourceListOp = ListOp<pa_source_info, QList<PulseAudio::Device>>;
using StreamListOp = ListOp<pa_sink_input_info, QList<PulseAudio::Stream>>;

struct SuccessOp : Engine::Op
{
    std::function<pa_operation *(pa_context *, SuccessOp *)> request;
    std::function<void(bool)> answer;
    bool start(pa_context *c) override { return track(request(c, this)); }
    void fail() override { answer(false); }
    static void callback(pa_context *, int success, void *userdata)
    {
        auto *self = static_cast<SuccessOp *>(userdata);
        self->answer(success != 0);
        self->engine->finished(self);
    }
};

// Reads the channel volumes first, so the write can scale them together.
template <typename Info>
struct VolumeOp : Engine::Op
{
    std::function<pa_operation *(pa_context *, VolumeOp *)> read;
    std::function<pa_operation *(pa_context *, const pa_cvolume &, VolumeOp *)> write;
    std::function<void(bool)> answer;
    pa_volume_t target = PA_VOLUME_NORM;
    bool writing = false;

    bool start(pa_context *c) override { return track(read(c, this)); }
    void fail() override { answer(false); }

    static void readCallback(pa_context *c, const Info *info, int eol, void *userdata)
    {
        auto *self = static_cast<VolumeOp *>(userdata);
        if (self->writing)
            return; // the end-of-list call after the entry
        if (eol == 0 && info) {
            bool writable = true;
            if constexpr (std::is_same_v<Info, pa_sink_input_info>)
                writable = info->has_volume && info->volume_writable;
            if (writable && pa_cvolume_valid(&info->volume)) {
                pa_cvolume volume = info->volume;
                // Brings the loudest channel to the target and the others in proportion, which
                // keeps the balance: 65536 and 32768 with a target of 32768 become 32768 and
                // 16384.
                pa_cvolume_scale(&volume, self->target);
                // Set so that the closing call of the read does not answer before the write has.
                self->writing = true;
                if (self->track(self->write(c, volume, self)))
                    return;
            }
        }
        self->answer(false);
        self->engine->finished(self);
    }
    static void writeCallback(pa_context *, int success, void *userdata)
    {
        auto *self = static_cast<VolumeOp *>(userdata);
        self->answer(success != 0);
        self->engine->finished(self);
    }
};

// Gives the request lambdas bytes of their own: they may run after the caller's string is gone,
// and libpulse takes a char pointer.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

PulseAudioClient::PulseAudioClient()
    : PulseAudioClient(Options())
{
}

// Sets up the links only; the loop thread and the connection wait for the first request or watch.
// The engine invokes both callbacks through Engine::post, so announce and connectionChanged run on
// this object's thread.
PulseAudioClient::PulseAudioClient(Options options)
    : m_engine(std::make_unique<Engine>())
{
    m_engine->receiver = this;
    m_engine->options = std::move(options);
    m_engine->onChanges = [this](unsigned what) { announce(what); };
    m_engine->onConnection = [this](bool ready) { connectionChanged(ready); };
}

// Defined here because m_engine can only be destroyed where Engine is a complete type.
PulseAudioClient::~PulseAudioClient() = default;

void PulseAudioClient::watch(QObject *context, unsigned what, std::function<void()> changed)
{
    if (!context || !changed)
        return;
    m_watchers.append({context, what, std::move(changed)});
    // Subscribes for the first watcher, and for later ones too unless a retry is waiting; then the
    // timer sets the pace, and a new watcher does not cause another try.
    if (m_watchers.size() == 1 || !(m_retry && m_retry->isActive()))
        m_engine->setSubscribed(true);
}

void PulseAudioClient::unwatch(QObject *context)
{
    m_watchers.removeIf([context](const Watcher &w) { return w.context == context; });
    pruneWatchers();
}

// Drops watchers whose context has become null. With none left, the retry timer stops, its delay
// starts over and announcements are turned off; an open connection stays for requests.
void PulseAudioClient::pruneWatchers()
{
    m_watchers.removeIf([](const Watcher &w) { return !w.context; });
    if (!m_watchers.isEmpty())
        return;
    if (m_retry)
        m_retry->stop();
    m_retryDelay = {};
    m_engine->setSubscribed(false);
}

void PulseAudioClient::announce(unsigned what)
{
    pruneWatchers();
    // A call may watch or unwatch.
    const QList<Watcher> watchers = m_watchers;
    for (const Watcher &w : watchers) {
        if (w.context && (w.what & what))
            w.changed();
    }
}

void PulseAudioClient::connectionChanged(bool ready)
{
    pruneWatchers();
    if (m_watchers.isEmpty())
        return;
    if (!m_retry) {
        m_retry = new QTimer(this);
        m_retry->setSingleShot(true);
        connect(m_retry, &QTimer::timeout, this, [this] { m_engine->setSubscribed(!m_watchers.isEmpty()); });
    }
    if (ready) {
        m_retry->stop();
        m_retryDelay = {};
    } else if (!m_retry->isActive()) {
        // Nothing announces a server's return: look again, less often the longer it stays away.
        const auto &options = m_engine->options;
        // With an interval of 2 s and a longest wait of 15 s the waits are 2, 4, 8, 15 and 15 s. A
        // second loss reported while the timer runs does not lengthen the wait.
        m_retryDelay = m_retryDelay.count() == 0 ? options.reconnectInterval
                                                 : std::min(m_retryDelay * 2, options.longestRetry);
        m_retry->start(m_retryDelay);
    }
    // All bits are set because a gained or lost connection can make anything read before out of
    // date, whichever kind of change a watcher asked for.
    announce(~0U);
}

// Even when submit fails the op at once, the reply is only posted, so it does not run inside this
// call. The other requests work the same way.
void PulseAudioClient::serverInfo(QObject *context, Reply<ServerInfo> reply)
{
    auto op = std::make_unique<ServerInfoOp>();
    op->answer = m_engine->answer(context, std::move(reply));
    m_engine->submit(std::move(op));
}

void PulseAudioClient::sinks(QObject *context, Reply<QList<Device>> reply)
{
    auto op = std::make_unique<SinkListOp>();
    op->request = [](pa_context *c, SinkListOp *self) {
        return pa_context_get_sink_info_list(c, &SinkListOp::callback, self);
    };
    op->answer = m_engine->answer(context, std::move(reply));
    m_engine->submit(std::move(op));
}

namespace {

// The first entry of a one-entry list read.
template <typename T>
std::function<void(std::optional<QList<T>>)> firstOf(std::function<void(std::optional<T>)> answer)
{
    // A read that failed and one that ended without an entry both become nullopt.
    return [answer = std::move(answer)](std::optional<QList<T>> list) {
        if (list && !list->isEmpty())
            answer(list->first());
        else
            answer(std::nullopt);
    };
}

} // namespace

void PulseAudioClient::sink(const QString &name, QObject *context, Reply<Device> reply)
{
    auto op = std::make_unique<SinkListOp>();
    op->request = [name = utf8(name)](pa_context *c, SinkListOp *self) {
        return pa_context_get_sink_info_by_name(c, name.constData(), &SinkListOp::callback, self);
    };
    op->answer = firstOf(m_engine->answer(context, std::move(reply)));
    m_engine->submit(std::move(op));
}

void PulseAudioClient::source(const QString &name, QObject *context, Reply<Device> reply)
{
    auto op = std::make_unique<SourceListOp>();
    op->request = [name = utf8(name)](pa_context *c, SourceListOp *self) {
        return pa_context_get_source_info_by_name(c, name.constData(), &SourceListOp::callback, self);
    };
    op->answer = firstOf(m_engine->answer(context, std::move(reply)));
    m_engine->submit(std::move(op));
}

void PulseAudioClient::playbackStreams(QObject *context, Reply<QList<Stream>> reply)
{
    auto op = std::make_unique<StreamListOp>();
    op->request = [](pa_context *c, StreamListOp *self) {
        return pa_context_get_sink_input_info_list(c, &StreamListOp::callback, self);
    };
    op->answer = m_engine->answer(context, std::move(reply));
    m_engine->submit(std::move(op));
}

namespace {

void submitSuccess(Engine &engine, QObject *context, PulseAudio::Done done,
                   std::function<pa_operation *(pa_context *, SuccessOp *)> request)
{
    auto op = std::make_unique<SuccessOp>();
    op->request = std::move(request);
    op->answer = engine.answer(context, std::move(done));
    engine.submit(std::move(op));
}

} // namespace

void PulseAudioClient::setDefaultSink(const QString &name, QObject *context, Done done)
{
    submitSuccess(*m_engine, context, std::move(done), [name = utf8(name)](pa_context *c, SuccessOp *self) {
        return pa_context_set_default_sink(c, name.constData(), &SuccessOp::callback, self);
    });
}

void PulseAudioClient::setSinkMute(const QString &name, bool muted, QObject *context, Done done)
{
    submitSuccess(*m_engine, context, std::move(done), [name = utf8(name), muted](pa_context *c, SuccessOp *self) {
        return pa_context_set_sink_mute_by_name(c, name.constData(), muted, &SuccessOp::callback, self);
    });
}

void PulseAudioClient::setSourceMute(const QString &name, bool muted, QObject *context, Done done)
{
    submitSuccess(*m_engine, context, std::move(done), [name = utf8(name), muted](pa_context *c, SuccessOp *self) {
        return pa_context_set_source_mute_by_name(c, name.constData(), muted, &SuccessOp::callback, self);
    });
}

namespace {

// A volume write: read the channel volumes, then scale them all to the new volume.
template <typename Info>
void submitVolume(Engine &engine, double percent, QObject *context, PulseAudio::Done done,
                  std::function<pa_operation *(pa_context *, VolumeOp<Info> *)> read,
                  std::function<pa_operation *(pa_context *, const pa_cvolume &, VolumeOp<Info> *)> write)
{
    auto answer = engine.answer(context, std::move(done));
    const auto target = PulseAudio::volumeFromPercent(percent);
    // A percent that is not finite is answered with false, posted like any other answer, without a
    // connection being tried.
    if (!target) {
        answer(false);
        return;
    }
    auto op = std::make_unique<VolumeOp<Info>>();
    op->target = *target;
    op->read = std::move(read);
    op->write = std::move(write);
    op->answer = std::move(answer);
    engine.submit(std::move(op));
}

} // namespace

// The read and the write share one op, so no other request of this client is sent between them.
void PulseAudioClient::setSinkVolume(const QString &name, double percent, QObject *context, Done done)
{
    using Op = VolumeOp<pa_sink_info>;
    submitVolume<pa_sink_info>(
        *m_engine, percent, context, std::move(done),
        [name = utf8(name)](pa_context *c, Op *self) {
            return pa_context_get_sink_info_by_name(c, name.constData(), &Op::readCallback, self);
        },
        [name = utf8(name)](pa_context *c, const pa_cvolume &volume, Op *self) {
            return pa_context_set_sink_volume_by_name(c, name.constData(), &volume, &Op::writeCallback, self);
        });
}

void PulseAudioClient::setSourceVolume(const QString &name, double percent, QObject *context, Done done)
{
    using Op = VolumeOp<pa_source_info>;
    submitVolume<pa_source_info>(
        *m_engine, percent, context, std::move(done),
        [name = utf8(name)](pa_context *c, Op *self) {
            return pa_context_get_source_info_by_name(c, name.constData(), &Op::readCallback, self);
        },
        [name = utf8(name)](pa_context *c, const pa_cvolume &volume, Op *self) {
            return pa_context_set_source_volume_by_name(c, name.constData(), &volume, &Op::writeCallback, self);
        });
}

// Takes the index that playbackStreams reports in Stream::index. For this info type alone,
// VolumeOp also checks that the stream has a volume and that it can be written.
void PulseAudioClient::setStreamVolume(std::uint32_t index, double percent, QObject *context, Done done)
{
    using Op = VolumeOp<pa_sink_input_info>;
    submitVolume<pa_sink_input_info>(
        *m_engine, percent, context, std::move(done),
        [index](pa_context *c, Op *self) { return pa_context_get_sink_input_info(c, index, &Op::readCallback, self); },
        [index](pa_context *c, const pa_cvolume &volume, Op *self) {
            return pa_context_set_sink_input_volume(c, index, &volume, &Op::writeCallback, self);
        });
}
