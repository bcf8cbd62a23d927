/*
 * Reads calendars, events and tasks from Evolution Data Server, and writes new and completed tasks
 * back. A probe opens the source registry first; its sources fill the calendar and task lists, and
 * withClient() connects a calendar on first use and keeps the client. Events are read and expanded
 * in a thread pool, and the results return to the main thread. Pending calls hold a weak pointer
 * to the shared Private state, so a late answer can tell that the store is gone and still release
 * what it holds. Signals from the registry, the views and the bus name refresh the lists or report
 * a change.
 */
#include "Platform/Eds/EdsCalendar.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdlib>

#include "Platform/Eds/EdsClientHeaders.h"

#include "Platform/IcsCalendar.h"
#include "Platform/IcsComponent.h"

namespace {

using Authorization = CalendarStore::Authorization;
using EntityType = CalendarStore::EntityType;

// A GAsyncReadyCallback that runs a std::function once.
using AsyncDone = std::function<void(GObject *, GAsyncResult *)>;

// Takes ownership of the function that wrap() put on the heap and frees it after the call. GIO
// answers an asynchronous call once, also when it is cancelled, so each wrap() result must go to
// exactly one call.
void onAsync(GObject *source, GAsyncResult *result, gpointer data)
{
    std::unique_ptr<AsyncDone> done(static_cast<AsyncDone *>(data));
    (*done)(source, result);
}

gpointer wrap(AsyncDone done)
{
    return new AsyncDone(std::move(done));
}


const char *extensionFor(EntityType type)
{
    return type == EntityType::event ? E_SOURCE_EXTENSION_CALENDAR : E_SOURCE_EXTENSION_TASK_LIST;
}

CalendarInfo infoOf(ESource *source, const char *extension)
{
    CalendarInfo info;
    info.identifier = QString::fromUtf8(e_source_get_uid(source));
    gchar *name = e_source_dup_display_name(source);
    info.title = QString::fromUtf8(name);
    g_free(name);
    if (e_source_has_extension(source, extension)) {
        gchar *color = e_source_selectable_dup_color(E_SOURCE_SELECTABLE(e_source_get_extension(source, extension)));
        // A source without a colour, or with one QColor cannot parse, leaves info.color at its
        // default.
        if (color) {
            const QColor c(QString::fromUtf8(color));
            if (c.isValid())
                info.color = c;
        }
        g_free(color);
    }
    return info;
}

// Gives the libical component inside the GObject wrapper. It is borrowed: it stays valid only as
// long as its owner does, and must be cloned before it goes into another tree.
icalcomponent *nativeOf(ICalComponent *c)
{
    return c ? static_cast<icalcomponent *>(i_cal_object_get_native(I_CAL_OBJECT(c))) : nullptr;
}

// Occurrences gathered from every calendar, on the main thread.
struct EventFetch
{
    QList<CalendarEvent> events;
    int remaining = 0;
    bool finished = false;
    CalendarStore::EventsDone done;

    // Answers once, with what has arrived.
    void finish()
    {
        if (finished)
            return;
        finished = true;
        if (done)
            done(events);
    }
    // With three calendars remaining starts at 3, and the third answer brings it to 0 and
    // finishes. If the time limit finished first, later answers are dropped, so the caller gets a
    // partial list once and no second call.
    void sourceDone(const QList<CalendarEvent> &found)
    {
        if (finished)
            return;
        events += found;
        if (--remaining == 0)
            finish();
    }
};

// Looks at the component's own properties, not at nested components. The set keeps a name once, so
// an event whose start and end share a zone leads to a single lookup.
void collectZoneNames(icalcomponent *c, QSet<QByteArray> &names)
{
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_ANY_PROPERTY)) {
        if (icalparameter *tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER)) {
            if (const char *name = icalparameter_get_tzid(tzid))
                names.insert(QByteArray(name));
        }
    }
}

// One calendar's occurrences in [start, end), for a worker thread. The server hands out its
// events as stored and they are expanded here with the bounds a file's get: the server's own
// expansion follows a rule that never fires without end.
QList<CalendarEvent> readEvents(ECalClient *client, GCancellable *cancel, const QDateTime &start,
                                const QDateTime &end, const CalendarInfo &calendar)
{
    // Every event, not those the server finds in the window: finding them expands rules too.
    GSList *stored = nullptr;
    if (!e_cal_client_get_object_list_sync(client, "#t", &stored, cancel, nullptr))
        return {};
    icalcomponent *root = icalcomponent_new_vcalendar();
    // Frees root on every way out, and with it the clones added below, since a component belongs
    // to the parent it is added to. The return expression is evaluated before this runs.
    const auto freeRoot = qScopeGuard([root] { icalcomponent_free(root); });
    QSet<QByteArray> zones;
    // Works on a clone because the original still belongs to the stored list, and a libical
    // component can have only one parent.
    const auto adopt = [&](icalcomponent *c) {
        if (icalcomponent_isa(c) != ICAL_VEVENT_COMPONENT)
            return;
        icalcomponent *copy = icalcomponent_new_clone(c);
        collectZoneNames(copy, zones);
        icalcomponent_add_component(root, copy);
    };
    for (GSList *l = stored; l; l = l->next) {
        icalcomponent *c = nativeOf(I_CAL_COMPONENT(l->data));
        // The list can hold a calendar wrapped around several events as well as bare events. Both
        // are flattened, so that root holds the events directly.
        if (c && icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT) {
            for (icalcomponent *child = icalcomponent_get_first_component(c, ICAL_VEVENT_COMPONENT); child;
                 child = icalcomponent_get_next_component(c, ICAL_VEVENT_COMPONENT))
                adopt(child);
        } else if (c) {
            adopt(c);
        }
    }
    // root holds clones and zones holds copies of the names, so nothing below needs the stored
    // objects any more.
    g_slist_free_full(stored, g_object_unref);
    // The zones the events name, as the server defines them (the client keeps them once fetched).
    for (const QByteArray &name : std::as_const(zones)) {
        ICalTimezone *zone = nullptr;
        // A zone the server cannot give is skipped, and the events that name it are still passed
        // on.
        if (!e_cal_client_get_timezone_sync(client, name.constData(), &zone, cancel, nullptr) || !zone)
            continue;
        if (ICalComponent *vtimezone = i_cal_timezone_get_component(zone)) {
            if (icalcomponent *native = nativeOf(vtimezone))
                icalcomponent_add_component(root, icalcomponent_new_clone(native));
            // The zone is borrowed from the client, but the component wrapper is a reference of
            // our own.
            g_object_unref(vtimezone);
        }
    }
    return IcsCalendar::events(root, start, end, QString(), calendar, QTimeZone::systemTimeZone(),
                               IcsCalendar::expansionTimeLimitMs);
}

} // namespace

struct EdsCalendar::Private
{
    EdsCalendarLimits limits;
    std::function<void()> changed;
    // Context of the time limits, gone with the store.
    QObject context;
    // Set by the constructor once the shared pointer exists. Callbacks copy this weak pointer, so
    // a call under way does not keep the store alive.
    std::weak_ptr<Private> self;

    Authorization status = Authorization::notDetermined;
    ESourceRegistry *registry = nullptr;
    // True while a registry request is under way. Further probes then join probeWaiters instead of
    // starting a second request.
    bool probing = false;
    QList<std::function<void()>> probeWaiters;
    QList<CalendarInfo> calendars, taskLists;

    // One calendar's connection. client and view are owned references, released by dropClient().
    // Requests made while connecting queue in waiters and share the one attempt.
    struct Client
    {
        ECalClient *client = nullptr;
        ECalClientView *view = nullptr;
        bool connecting = false;
        QList<std::function<void(ECalClient *)>> waiters;
    };
    QHash<QString, Client> eventClients, taskClients;
    // Views whose first listing is complete. The pointers are borrowed, so a view must leave this
    // set before it is released; otherwise a new view at the same address could count as ready too
    // early.
    QSet<ECalClientView *> readyViews;
    // Cancellables of the calls still running. The set owns no reference: startOp() creates it and
    // endOp() drops it.
    QSet<GCancellable *> ops;
    // Restarted by each change, so a burst of them leads to one changed() after settleMs of quiet.
    QTimer settle;
    // The watch on the registry's name, and whether its owner went away since.
    guint nameWatch = 0, watchKey = 0;
    bool serverGone = false;
    // Reads and expands events; declared last, so it is waited for before anything it uses goes.
    QThreadPool readers;

    // The weak pointers no longer lock at this point, so callbacks that arrive later only release
    // their own objects. Cancelling comes first, so that workers blocked in a server call can
    // return early; the pool's destructor then waits for them. The cancellables are not released
    // here, because endOp() does that when each call answers.
    ~Private()
    {
        if (nameWatch) {
            watchers().remove(watchKey);
            g_bus_unwatch_name(nameWatch);
        }
        for (GCancellable *c : std::as_const(ops))
            g_cancellable_cancel(c);
        for (auto *table : {&eventClients, &taskClients}) {
            for (Client &c : *table)
                dropClient(c);
        }
        if (registry) {
            g_signal_handlers_disconnect_by_data(registry, this);
            g_object_unref(registry);
        }
    }

    QHash<QString, Client> &clients(EntityType type) { return type == EntityType::event ? eventClients : taskClients; }

    // Disconnects the signals before anything else, since their handlers get a raw pointer to this
    // object. The entry itself stays in the table; erasing it is up to the caller.
    void dropClient(Client &c)
    {
        if (c.view) {
            g_signal_handlers_disconnect_by_data(c.view, this);
            readyViews.remove(c.view);
            e_cal_client_view_stop(c.view, nullptr);
            g_object_unref(c.view);
            c.view = nullptr;
        }
        if (c.client) {
            g_object_unref(c.client);
            c.client = nullptr;
        }
    }

    // A cancellable for one call, cancelled when the call overruns its limit or the store goes.
    GCancellable *startOp(int limitMs)
    {
        GCancellable *c = g_cancellable_new();
        ops.insert(c);
        // The timer outlasts a call that answers in time. It therefore checks ops before it
        // touches c, which endOp() may have freed by then.
        QTimer::singleShot(limitMs, &context, [w = self, c] {
            if (auto d = w.lock(); d && d->ops.contains(c))
                g_cancellable_cancel(c);
        });
        return c;
    }
    // Runs on the main thread once the call has answered, whether the store is still there or not.
    static void endOp(const std::weak_ptr<Private> &w, GCancellable *c)
    {
        // Taken out of ops before the reference is dropped, so that neither the timer nor the
        // destructor reaches a freed cancellable.
        if (auto d = w.lock())
            d->ops.remove(c);
        g_object_unref(c);
    }

    // Opens the registry once and answers everyone who asked meanwhile. With a registry in hand
    // the waiters are answered without a new request. A failed attempt leaves registry null and
    // probing false, so the next probe tries again.
    void probe(std::function<void()> done)
    {
        if (done)
            probeWaiters.append(std::move(done));
        if (registry) {
            flushProbeWaiters();
            return;
        }
        if (probing)
            return;
        probing = true;
        GCancellable *c = startOp(limits.registryMs);
        e_source_registry_new(c, onAsync, wrap([w = self, c](GObject *, GAsyncResult *result) {
            GError *error = nullptr;
            ESourceRegistry *found = e_source_registry_new_finish(result, &error);
            g_clear_error(&error);
            endOp(w, c);
            auto d = w.lock();
            // The store went away during the call, so nobody else would release the registry just
            // opened.
            if (!d) {
                if (found)
                    g_object_unref(found);
                return;
            }
            d->probing = false;
            d->registry = found;
            if (found) {
                d->watchRegistry();
                d->watchName();
                d->listSources();
            }
            // The sources are listed and the status is taken before changed() and the waiters run,
            // so whoever they call reads current values.
            d->restate();
            if (d->changed)
                d->changed();
            d->flushProbeWaiters();
        }));
    }

    void flushProbeWaiters()
    {
        // Emptied before the loop, so a waiter that probes again joins a new list and does not
        // alter the one being walked.
        const auto waiters = std::exchange(probeWaiters, {});
        for (const auto &w : waiters)
            calendarAnswerLater(w);
    }

    // The library makes a registry even when nothing answers on the bus: the server is there
    // when its registry lists sources (a running one always lists its own) and its name has not
    // lost its owner since.
    Authorization answered() const
    {
        if (!registry || serverGone)
            return Authorization::denied;
        GList *sources = e_source_registry_list_sources(registry, nullptr);
        // An empty GList is a null pointer, so the head alone tells whether there are sources.
        const bool any = sources != nullptr;
        g_list_free_full(sources, g_object_unref);
        return any ? Authorization::granted : Authorization::denied;
    }
    // Takes the server's answer now; true when it changed.
    bool restate()
    {
        const Authorization was = status;
        status = answered();
        return status != was;
    }

    static void onSourceEvent(ESourceRegistry *, ESource *, gpointer data)
    {
        auto *d = static_cast<Private *>(data);
        d->listSources();
        // A server that starts later lists its sources one by one: it is taken at the first.
        if (d->restate() && d->changed)
            d->changed();
        // The lists are already up to date here. Only the report waits for the burst to end,
        // except that a changed authorization has been reported above without delay.
        d->settle.start();
    }

    // The stores watching the registry's name, by watch: GLib may still call a watch back after
    // it is stopped.
    static QHash<guint, std::weak_ptr<Private>> &watchers()
    {
        static QHash<guint, std::weak_ptr<Private>> table;
        return table;
    }
    static void onOwner(guint watch, bool gone)
    {
        // A key that is no longer in the table gives an empty weak pointer, whose lock() is null,
        // so a late call for a store that is gone ends here.
        const auto d = watchers().value(watch).lock();
        if (!d)
            return;
        // When the owner leaves, the lists are kept and only the status turns to denied. When it
        // comes back, the sources are listed again before the status is taken.
        d->serverGone = gone;
        if (!gone)
            d->listSources();
        if (d->restate() && d->changed)
            d->changed();
    }
    // The registry tells when a server starts, not when it stops: its sources stay listed.
    void watchName()
    {
        // Counts up across all stores, so each watch gets its own key, starting at 1. The
        // callbacks are given this key and no pointer to the store.
        static guint next = 0;
        watchKey = ++next;
        watchers().insert(watchKey, self);
        nameWatch = g_bus_watch_name(
            G_BUS_TYPE_SESSION, "org.gnome.evolution.dataserver.Sources5", G_BUS_NAME_WATCHER_FLAGS_NONE,
            [](GDBusConnection *, const gchar *, const gchar *, gpointer key) { onOwner(GPOINTER_TO_UINT(key), false); },
            [](GDBusConnection *, const gchar *, gpointer key) { onOwner(GPOINTER_TO_UINT(key), true); },
            GUINT_TO_POINTER(watchKey), nullptr);
    }

    // The handlers get this as a raw pointer; the destructor disconnects them by the same pointer
    // before it lets go of the registry.
    void watchRegistry()
    {
        for (const char *name : {"source-added", "source-removed", "source-changed", "source-enabled",
                                 "source-disabled"})
            g_signal_connect(registry, name, G_CALLBACK(onSourceEvent), this);
    }

    // Rebuilds both lists from the enabled sources and drops the clients that no longer belong to
    // one. Needs registry to be set: it is called from the probe after that, and from signals and
    // name callbacks that are connected later still.
    void listSources()
    {
        for (EntityType type : {EntityType::event, EntityType::reminder}) {
            QList<CalendarInfo> list;
            GList *sources = e_source_registry_list_enabled(registry, extensionFor(type));
            for (GList *l = sources; l; l = l->next)
                list.append(infoOf(E_SOURCE(l->data), extensionFor(type)));
            g_list_free_full(sources, g_object_unref);
            // The stable sort keeps the registry's order between calendars with the same title.
            std::stable_sort(list.begin(), list.end(), [](const CalendarInfo &a, const CalendarInfo &b) {
                return QString::localeAwareCompare(a.title, b.title) < 0;
            });
            // Clients of calendars that went away are let go.
            auto &table = clients(type);
            for (auto it = table.begin(); it != table.end();) {
                const bool kept = std::any_of(list.begin(), list.end(),
                                              [&](const CalendarInfo &i) { return i.identifier == it.key(); });
                // An entry that is still connecting stays even if its calendar is gone, because
                // the connect callback has to find it and answer its waiters. A later listing can
                // drop it.
                if (kept || it->connecting) {
                    ++it;
                } else {
                    dropClient(*it);
                    it = table.erase(it);
                }
            }
            (type == EntityType::event ? calendars : taskLists) = list;
        }
    }

    static void onViewChange(ECalClientView *view, gpointer, gpointer data)
    {
        auto *d = static_cast<Private *>(data);
        // The view's first report lists everything there is; only later ones are changes.
        if (d->readyViews.contains(view))
            d->settle.start();
    }
    static void onViewComplete(ECalClientView *view, const GError *, gpointer data)
    {
        static_cast<Private *>(data)->readyViews.insert(view);
    }

    // Opens a view on everything in the calendar, so that later changes reach onViewChange(). The
    // entry is looked up again by uid when the view arrives, as it may have been dropped
    // meanwhile. A view that finds no entry, or one that already has a view, is released.
    void watchClient(const QString &uid, EntityType type, ECalClient *client)
    {
        GCancellable *c = startOp(limits.callMs);
        e_cal_client_get_view(client, "#t", c, onAsync,
                              wrap([w = self, c, uid, type](GObject *source, GAsyncResult *result) {
                                  ECalClientView *view = nullptr;
                                  e_cal_client_get_view_finish(E_CAL_CLIENT(source), result, &view, nullptr);
                                  endOp(w, c);
                                  auto d = w.lock();
                                  auto *table = d ? &d->clients(type) : nullptr;
                                  if (!table || !view || !table->contains(uid) || (*table)[uid].view) {
                                      if (view)
                                          g_object_unref(view);
                                      return;
                                  }
                                  (*table)[uid].view = view;
                                  // The handlers are connected before the view starts, so the
                                  // first listing and its complete signal are not missed.
                                  for (const char *name : {"objects-added", "objects-modified", "objects-removed"})
                                      g_signal_connect(view, name, G_CALLBACK(onViewChange), d.get());
                                  g_signal_connect(view, "complete", G_CALLBACK(onViewComplete), d.get());
                                  e_cal_client_view_start(view, nullptr);
                              }));
    }

    // The connected client of a calendar; `then` gets none when it cannot be had.
    void withClient(const QString &uid, EntityType type, std::function<void(ECalClient *)> then)
    {
        auto &table = clients(type);
        if (auto it = table.find(uid); it != table.end() && it->client) {
            then(it->client);
            return;
        }
        ESource *source = registry ? e_source_registry_ref_source(registry, uid.toUtf8().constData()) : nullptr;
        if (!source) {
            then(nullptr);
            return;
        }
        Client &entry = table[uid];
        entry.waiters.append(std::move(then));
        if (entry.connecting) {
            g_object_unref(source);
            return;
        }
        entry.connecting = true;
        GCancellable *c = startOp(limits.callMs);
        // Measured: 0 s never returned, 10 s waited in full; 1 s is enough for a local server.
        e_cal_client_connect(
            source, type == EntityType::event ? E_CAL_CLIENT_SOURCE_TYPE_EVENTS : E_CAL_CLIENT_SOURCE_TYPE_TASKS, 1, c,
            onAsync, wrap([w = self, c, uid, type](GObject *, GAsyncResult *result) {
                EClient *client = e_cal_client_connect_finish(result, nullptr);
                endOp(w, c);
                auto d = w.lock();
                if (!d) {
                    if (client)
                        g_object_unref(client);
                    return;
                }
                auto &table = d->clients(type);
                // Looked up again by key, because a reference kept from the request could have
                // become invalid when the hash changed.
                Client &entry = table[uid];
                entry.connecting = false;
                if (client) {
                    entry.client = E_CAL_CLIENT(client);
                    // Floating times are the user's local time.
                    const QByteArray zone = QTimeZone::systemTimeZoneId();
                    if (ICalTimezone *tz = i_cal_timezone_get_builtin_timezone(zone.constData()))
                        e_cal_client_set_default_timezone(entry.client, tz);
                    d->watchClient(uid, type, entry.client);
                }
                // The waiters and the client are taken out of the entry first: a failed entry is
                // removed, and a waiter may call withClient() and change the table. The removal
                // also lets the next request try to connect again.
                const auto waiters = std::exchange(entry.waiters, {});
                ECalClient *connected = entry.client;
                if (!connected)
                    table.remove(uid);
                for (const auto &f : waiters)
                    f(connected);
            }));
        g_object_unref(source);
    }
};

EdsCalendar::EdsCalendar(EdsCalendarLimits limits, std::function<void()> changed)
    : d(std::make_shared<Private>())
{
    d->limits = limits;
    d->changed = std::move(changed);
    // Must come before probe(), which copies self into its callback. With an empty self the answer
    // would find no store and drop the registry.
    d->self = d;
    d->settle.setSingleShot(true);
    d->settle.setInterval(limits.settleMs);
    // Captures a raw pointer on purpose. The timer is part of Private, so a shared pointer held by
    // its own connection would keep the store alive for good.
    QObject::connect(&d->settle, &QTimer::timeout, &d->context, [d = d.get()] {
        if (d->changed)
            d->changed();
    });
    d->probe({});
}

EdsCalendar::~EdsCalendar() = default;

EdsCalendarBackend::Authorization EdsCalendar::authorizationStatus() const
{
    return d->status;
}

void EdsCalendar::requestFullAccess(std::function<void()> done)
{
    d->probe(std::move(done));
}

QList<CalendarInfo> EdsCalendar::calendars(EntityType type) const
{
    return type == EntityType::event ? d->calendars : d->taskLists;
}

// The registry's default counts only if it is among the enabled task lists. Otherwise the first
// list in title order is given, and nothing when there are no lists.
std::optional<CalendarInfo> EdsCalendar::defaultCalendarForNewReminders() const
{
    if (!d->registry)
        return std::nullopt;
    ESource *source = e_source_registry_ref_default_task_list(d->registry);
    if (!source)
        return std::nullopt;
    const QString uid = QString::fromUtf8(e_source_get_uid(source));
    g_object_unref(source);
    for (const CalendarInfo &info : std::as_const(d->taskLists)) {
        if (info.identifier == uid)
            return info;
    }
    return d->taskLists.isEmpty() ? std::nullopt : std::optional<CalendarInfo>(d->taskLists.first());
}

void EdsCalendar::fetchEvents(const QDateTime &start, const QDateTime &end, CalendarStore::EventsDone done)
{
    // A copy, so the count and the loop below work on the same calendars even if the lists are
    // rebuilt meanwhile. Without access it is empty and the caller gets no events.
    const QList<CalendarInfo> calendars = d->status == Authorization::granted ? d->calendars : QList<CalendarInfo>();
    auto fetch = std::make_shared<EventFetch>();
    fetch->done = std::move(done);
    // With no calendars nothing would ever count remaining down to 0, so the answer is queued
    // directly.
    if (calendars.isEmpty()) {
        calendarAnswerLater([fetch] { fetch->finish(); });
        return;
    }
    // The full count is set before the first calendar is asked, so an early answer cannot bring it
    // to 0 while others are still to be started.
    fetch->remaining = int(calendars.size());
    // Whatever has not answered by then is left out.
    QTimer::singleShot(d->limits.callMs + 1000, &d->context, [fetch] { fetch->finish(); });
    for (const CalendarInfo &info : calendars) {
        d->withClient(info.identifier, EntityType::event, [this, fetch, info, start, end](ECalClient *client) {
            if (!client) {
                calendarAnswerLater([fetch] { fetch->sourceDone({}); });
                return;
            }
            GCancellable *c = d->startOp(d->limits.callMs);
            // Held for the worker: the client may be let go meanwhile.
            g_object_ref(client);
            // The worker makes blocking calls and must leave the store alone, so it works on
            // copies, its own client reference and the cancellable. Releasing these and updating
            // ops and fetch is left to the queued answer.
            d->readers.start([w = std::weak_ptr<Private>(d), client, c, fetch, info, start, end] {
                const QList<CalendarEvent> found = readEvents(client, c, start, end, info);
                calendarAnswerLater([w, client, c, fetch, found] {
                    g_object_unref(client);
                    Private::endOp(w, c);
                    fetch->sourceDone(found);
                });
            });
        });
    }
}

void EdsCalendar::fetchIncompleteReminders(const std::optional<QStringList> &lists, CalendarStore::RemindersDone done)
{
    QList<CalendarInfo> wanted;
    if (d->status == Authorization::granted) {
        for (const CalendarInfo &info : std::as_const(d->taskLists)) {
            // No filter takes every task list, while a filter that is empty takes none.
            if (!lists || lists->contains(info.identifier))
                wanted.append(info);
        }
    }
    // Counts answers as EventFetch does. Tasks that arrive after the time limit are still
    // appended, but finished keeps them from being reported.
    struct Gather
    {
        QList<Reminder> reminders;
        int remaining = 0;
        bool finished = false;
        CalendarStore::RemindersDone done;
        void finish()
        {
            if (finished)
                return;
            finished = true;
            if (done)
                done(reminders);
        }
        void sourceDone()
        {
            if (--remaining == 0)
                finish();
        }
    };
    auto gather = std::make_shared<Gather>();
    gather->done = std::move(done);
    gather->remaining = int(wanted.size());
    if (wanted.isEmpty()) {
        calendarAnswerLater([gather] { gather->finish(); });
        return;
    }
    // Set one second past the limit of a single call, so a call cancelled at its limit can still
    // report. With callMs at 5000 this would fire at 6000. Connecting has a limit of its own, so a
    // slow connection can use up this time before the tasks are even asked for.
    QTimer::singleShot(d->limits.callMs + 1000, &d->context, [gather] { gather->finish(); });
    for (const CalendarInfo &info : std::as_const(wanted)) {
        d->withClient(info.identifier, EntityType::reminder, [this, gather, info](ECalClient *client) {
            if (!client) {
                calendarAnswerLater([gather] { gather->sourceDone(); });
                return;
            }
            GCancellable *c = d->startOp(d->limits.callMs);
            e_cal_client_get_object_list_as_comps(
                client, "(not (is-completed?))", c, onAsync,
                wrap([w = std::weak_ptr<Private>(d), c, gather, info](GObject *source, GAsyncResult *result) {
                    // Stays null when the call fails: the loop is then skipped and the list still
                    // counts as answered.
                    GSList *components = nullptr;
                    e_cal_client_get_object_list_as_comps_finish(E_CAL_CLIENT(source), result, &components, nullptr);
                    Private::endOp(w, c);
                    const QTimeZone local = QTimeZone::systemTimeZone();
                    for (GSList *l = components; l; l = l->next) {
                        // Borrowed from the component, so it is valid until the list is freed
                        // below.
                        ICalComponent *ic = e_cal_component_get_icalcomponent(E_CAL_COMPONENT(l->data));
                        if (std::optional<Reminder> r = IcsCalendar::openTask(nativeOf(ic), QString(), info, local))
                            gather->reminders.append(*r);
                    }
                    g_slist_free_full(components, g_object_unref);
                    gather->sourceDone();
                }));
        });
    }
}

void EdsCalendar::saveNewReminder(const QString &title, const QString &listIdentifier, CalendarStore::Done done)
{
    // Used on every path, so the caller gets its result through calendarAnswerLater() whether the
    // attempt stops early or reaches the server.
    auto answer = [done](bool ok) {
        if (done)
            calendarAnswerLater([done, ok] { done(ok); });
    };
    // The target must be one of the enabled task lists; any other identifier fails before a client
    // is asked for.
    const bool known = std::any_of(d->taskLists.begin(), d->taskLists.end(),
                                   [&](const CalendarInfo &i) { return i.identifier == listIdentifier; });
    if (d->status != Authorization::granted || !known) {
        answer(false);
        return;
    }
    d->withClient(listIdentifier, EntityType::reminder, [this, title, answer](ECalClient *client) {
        if (!client) {
            answer(false);
            return;
        }
        icalcomponent *todo = IcsCalendar::newTodo(QUuid::createUuid().toString(QUuid::WithoutBraces), title,
                                                   QDateTime::currentDateTimeUtc());
        // The task is built as a plain libical component, but the client call takes the GObject
        // type, so it goes through text. The string comes from malloc and is released with free(),
        // not g_free().
        char *text = icalcomponent_as_ical_string_r(todo);
        ICalComponent *component = i_cal_component_new_from_string(text);
        free(text);
        icalcomponent_free(todo);
        if (!component) {
            answer(false);
            return;
        }
        GCancellable *c = d->startOp(d->limits.callMs);
        e_cal_client_create_object(
            client, component, E_CAL_OPERATION_FLAG_NONE, c, onAsync,
            wrap([w = std::weak_ptr<Private>(d), c, component, answer](GObject *source, GAsyncResult *result) {
                // The new task's uid is not used, but it is ours to free. It stays null on
                // failure, which g_free() accepts.
                gchar *uid = nullptr;
                const bool ok = e_cal_client_create_object_finish(E_CAL_CLIENT(source), result, &uid, nullptr);
                g_free(uid);
                g_object_unref(component);
                Private::endOp(w, c);
                answer(ok);
            }));
    });
}

// Makes two calls in turn: it fetches the task by its uid, then writes it back marked as
// completed. Each has its own cancellable and so its own full limit; with callMs at 5000 the two
// can take about 10 seconds, on top of connecting. A failure at any step answers false.
void EdsCalendar::completeReminder(const Reminder &reminder, CalendarStore::Done done)
{
    auto answer = [done](bool ok) {
        if (done)
            calendarAnswerLater([done, ok] { done(ok); });
    };
    if (d->status != Authorization::granted) {
        answer(false);
        return;
    }
    const QByteArray uid = reminder.identifier.toUtf8();
    d->withClient(reminder.list.identifier, EntityType::reminder, [this, uid, answer](ECalClient *client) {
        if (!client) {
            answer(false);
            return;
        }
        GCancellable *c = d->startOp(d->limits.callMs);
        // No recurrence id is given, so the task is fetched as a whole and not as one of its
        // occurrences.
        e_cal_client_get_object(
            client, uid.constData(), nullptr, c, onAsync,
            wrap([w = std::weak_ptr<Private>(d), c, answer](GObject *source, GAsyncResult *result) {
                ICalComponent *component = nullptr;
                e_cal_client_get_object_finish(E_CAL_CLIENT(source), result, &component, nullptr);
                Private::endOp(w, c);
                auto d = w.lock();
                // The second call needs the store for startOp(), so if the store is gone the task
                // is released and nothing is written.
                if (!d || !component) {
                    if (component)
                        g_object_unref(component);
                    answer(false);
                    return;
                }
                // A task with changed occurrences comes wrapped in a calendar.
                ICalComponent *task = component;
                // Either way task ends up with a reference of its own: the getter returns a new
                // one and the other branch adds one. The last callback can then release task and
                // component alike.
                if (i_cal_component_isa(component) == I_CAL_VCALENDAR_COMPONENT)
                    task = i_cal_component_get_first_component(component, I_CAL_VTODO_COMPONENT);
                else
                    g_object_ref(task);
                // A wrapper without a task in it leaves nothing to complete.
                if (!task) {
                    g_object_unref(component);
                    answer(false);
                    return;
                }
                // Changes the native data in place, so the same task object carries the change
                // into the call below.
                IcsCalendar::markCompleted(nativeOf(task), QDateTime::currentDateTimeUtc());
                GCancellable *c2 = d->startOp(d->limits.callMs);
                e_cal_client_modify_object(
                    E_CAL_CLIENT(source), task, E_CAL_OBJ_MOD_THIS, E_CAL_OPERATION_FLAG_NONE, c2, onAsync,
                    wrap([w, c2, component, task, answer](GObject *source, GAsyncResult *result) {
                        const bool ok = e_cal_client_modify_object_finish(E_CAL_CLIENT(source), result, nullptr);
                        // Both are held until the write has answered, because a task taken from a
                        // wrapper has its native data inside component.
                        g_object_unref(task);
                        g_object_unref(component);
                        Private::endOp(w, c2);
                        answer(ok);
                    }));
            }));
    });
}
