#include "Platform/Eds/EdsCalendar.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSet>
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
        if (color) {
            const QColor c(QString::fromUtf8(color));
            if (c.isValid())
                info.color = c;
        }
        g_free(color);
    }
    return info;
}

icalcomponent *nativeOf(ICalComponent *c)
{
    return c ? static_cast<icalcomponent *>(i_cal_object_get_native(I_CAL_OBJECT(c))) : nullptr;
}

// Occurrences gathered from every calendar; instance callbacks may run on a library thread.
struct EventFetch
{
    QMutex mutex;
    QList<CalendarEvent> events;
    QHash<QString, int> perEvent;
    int remaining = 0;
    bool finished = false;
    CalendarStore::EventsDone done;

    void add(CalendarEvent e)
    {
        QMutexLocker lock(&mutex);
        int &n = perEvent[e.calendar.identifier + QLatin1Char('\n') + e.identifier];
        if (n >= IcsCalendar::maxOccurrences)
            return;
        ++n;
        events.append(std::move(e));
    }
    // On the main thread: answers once, with what has arrived.
    void finish()
    {
        QList<CalendarEvent> list;
        {
            QMutexLocker lock(&mutex);
            if (finished)
                return;
            finished = true;
            list = events;
        }
        if (done)
            done(list);
    }
    void sourceDone(const std::shared_ptr<EventFetch> &self)
    {
        QMutexLocker lock(&mutex);
        if (--remaining == 0)
            calendarAnswerLater([self] { self->finish(); });
    }
};

struct InstanceData
{
    std::shared_ptr<EventFetch> fetch;
    CalendarInfo calendar;
    QTimeZone local;
    std::function<void()> ended;
};

gboolean onInstance(ICalComponent *component, ICalTime *start, ICalTime *end, gpointer data, GCancellable *,
                    GError **)
{
    auto *d = static_cast<InstanceData *>(data);
    std::optional<CalendarEvent> e = IcsCalendar::eventFields(nativeOf(component), QString(), d->calendar, d->local);
    if (!e)
        return TRUE;
    const auto *s = static_cast<const icaltimetype *>(i_cal_object_get_native(I_CAL_OBJECT(start)));
    const auto *f = end ? static_cast<const icaltimetype *>(i_cal_object_get_native(I_CAL_OBJECT(end))) : nullptr;
    const std::optional<QDateTime> from = s ? IcsCalendar::instant(*s, d->local) : std::nullopt;
    if (!from)
        return TRUE;
    const std::optional<QDateTime> to = f ? IcsCalendar::instant(*f, d->local) : std::nullopt;
    e->start = *from;
    e->end = to && *to > *from ? *to : *from;
    d->fetch->add(std::move(*e));
    return TRUE;
}

void onInstancesEnded(gpointer data)
{
    std::unique_ptr<InstanceData> d(static_cast<InstanceData *>(data));
    if (d->ended)
        d->ended();
    d->fetch->sourceDone(d->fetch);
}

} // namespace

struct EdsCalendar::Private
{
    EdsCalendarLimits limits;
    std::function<void()> changed;
    // Context of the time limits, gone with the store.
    QObject context;
    std::weak_ptr<Private> self;

    Authorization status = Authorization::notDetermined;
    ESourceRegistry *registry = nullptr;
    bool probing = false;
    QList<std::function<void()>> probeWaiters;
    QList<CalendarInfo> calendars, taskLists;

    struct Client
    {
        ECalClient *client = nullptr;
        ECalClientView *view = nullptr;
        bool connecting = false;
        QList<std::function<void(ECalClient *)>> waiters;
    };
    QHash<QString, Client> eventClients, taskClients;
    QSet<ECalClientView *> readyViews;
    QSet<GCancellable *> ops;
    QTimer settle;

    ~Private()
    {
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
        QTimer::singleShot(limitMs, &context, [w = self, c] {
            if (auto d = w.lock(); d && d->ops.contains(c))
                g_cancellable_cancel(c);
        });
        return c;
    }
    // Runs on the main thread once the call has answered, whether the store is still there or not.
    static void endOp(const std::weak_ptr<Private> &w, GCancellable *c)
    {
        if (auto d = w.lock())
            d->ops.remove(c);
        g_object_unref(c);
    }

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
            if (!d) {
                if (found)
                    g_object_unref(found);
                return;
            }
            d->probing = false;
            d->registry = found;
            d->status = found ? Authorization::granted : Authorization::denied;
            if (found) {
                d->watchRegistry();
                d->listSources();
            }
            if (d->changed)
                d->changed();
            d->flushProbeWaiters();
        }));
    }

    void flushProbeWaiters()
    {
        const auto waiters = std::exchange(probeWaiters, {});
        for (const auto &w : waiters)
            calendarAnswerLater(w);
    }

    static void onSourceEvent(ESourceRegistry *, ESource *, gpointer data)
    {
        auto *d = static_cast<Private *>(data);
        d->listSources();
        d->settle.start();
    }

    void watchRegistry()
    {
        for (const char *name : {"source-added", "source-removed", "source-changed", "source-enabled",
                                 "source-disabled"})
            g_signal_connect(registry, name, G_CALLBACK(onSourceEvent), this);
    }

    void listSources()
    {
        for (EntityType type : {EntityType::event, EntityType::reminder}) {
            QList<CalendarInfo> list;
            GList *sources = e_source_registry_list_enabled(registry, extensionFor(type));
            for (GList *l = sources; l; l = l->next)
                list.append(infoOf(E_SOURCE(l->data), extensionFor(type)));
            g_list_free_full(sources, g_object_unref);
            std::stable_sort(list.begin(), list.end(), [](const CalendarInfo &a, const CalendarInfo &b) {
                return QString::localeAwareCompare(a.title, b.title) < 0;
            });
            // Clients of calendars that went away are let go.
            auto &table = clients(type);
            for (auto it = table.begin(); it != table.end();) {
                const bool kept = std::any_of(list.begin(), list.end(),
                                              [&](const CalendarInfo &i) { return i.identifier == it.key(); });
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
    d->self = d;
    d->settle.setSingleShot(true);
    d->settle.setInterval(limits.settleMs);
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
    const QList<CalendarInfo> calendars = d->status == Authorization::granted ? d->calendars : QList<CalendarInfo>();
    auto fetch = std::make_shared<EventFetch>();
    fetch->done = std::move(done);
    if (calendars.isEmpty()) {
        calendarAnswerLater([fetch] { fetch->finish(); });
        return;
    }
    fetch->remaining = int(calendars.size());
    // Whatever has not answered by then is left out.
    QTimer::singleShot(d->limits.callMs + 1000, &d->context, [fetch] { fetch->finish(); });
    const time_t from = time_t(start.toSecsSinceEpoch());
    const time_t to = time_t(end.toSecsSinceEpoch());
    for (const CalendarInfo &info : calendars) {
        d->withClient(info.identifier, EntityType::event, [this, fetch, info, from, to](ECalClient *client) {
            if (!client) {
                fetch->sourceDone(fetch);
                return;
            }
            GCancellable *c = d->startOp(d->limits.callMs);
            auto *data = new InstanceData{fetch, info, QTimeZone::systemTimeZone(), {}};
            data->ended = [w = std::weak_ptr<Private>(d), c] {
                calendarAnswerLater([w, c] { Private::endOp(w, c); });
            };
            e_cal_client_generate_instances(client, from, to, c, onInstance, data, onInstancesEnded);
        });
    }
}

void EdsCalendar::fetchIncompleteReminders(const std::optional<QStringList> &lists, CalendarStore::RemindersDone done)
{
    QList<CalendarInfo> wanted;
    if (d->status == Authorization::granted) {
        for (const CalendarInfo &info : std::as_const(d->taskLists)) {
            if (!lists || lists->contains(info.identifier))
                wanted.append(info);
        }
    }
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
                    GSList *components = nullptr;
                    e_cal_client_get_object_list_as_comps_finish(E_CAL_CLIENT(source), result, &components, nullptr);
                    Private::endOp(w, c);
                    const QTimeZone local = QTimeZone::systemTimeZone();
                    for (GSList *l = components; l; l = l->next) {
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
    auto answer = [done](bool ok) {
        if (done)
            calendarAnswerLater([done, ok] { done(ok); });
    };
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
                gchar *uid = nullptr;
                const bool ok = e_cal_client_create_object_finish(E_CAL_CLIENT(source), result, &uid, nullptr);
                g_free(uid);
                g_object_unref(component);
                Private::endOp(w, c);
                answer(ok);
            }));
    });
}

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
        e_cal_client_get_object(
            client, uid.constData(), nullptr, c, onAsync,
            wrap([w = std::weak_ptr<Private>(d), c, answer](GObject *source, GAsyncResult *result) {
                ICalComponent *component = nullptr;
                e_cal_client_get_object_finish(E_CAL_CLIENT(source), result, &component, nullptr);
                Private::endOp(w, c);
                auto d = w.lock();
                if (!d || !component) {
                    if (component)
                        g_object_unref(component);
                    answer(false);
                    return;
                }
                // A task with changed occurrences comes wrapped in a calendar.
                ICalComponent *task = component;
                if (i_cal_component_isa(component) == I_CAL_VCALENDAR_COMPONENT)
                    task = i_cal_component_get_first_component(component, I_CAL_VTODO_COMPONENT);
                else
                    g_object_ref(task);
                if (!task) {
                    g_object_unref(component);
                    answer(false);
                    return;
                }
                IcsCalendar::markCompleted(nativeOf(task), QDateTime::currentDateTimeUtc());
                GCancellable *c2 = d->startOp(d->limits.callMs);
                e_cal_client_modify_object(
                    E_CAL_CLIENT(source), task, E_CAL_OBJ_MOD_THIS, E_CAL_OPERATION_FLAG_NONE, c2, onAsync,
                    wrap([w, c2, component, task, answer](GObject *source, GAsyncResult *result) {
                        const bool ok = e_cal_client_modify_object_finish(E_CAL_CLIENT(source), result, nullptr);
                        g_object_unref(task);
                        g_object_unref(component);
                        Private::endOp(w, c2);
                        answer(ok);
                    }));
            }));
    });
}
