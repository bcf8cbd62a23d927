/*
 * Keeps a list of the desktop's open windows by listening on its own Wayland connection, through
 * either the wlroots toplevel protocol or Plasma's window management. The constructor connects,
 * learns what the compositor offers, binds one of the two and collects the windows already open;
 * after that a socket notifier drives readEvents(). Listener callbacks write into m_list through a
 * Handle per window, and changed() gathers what altered until readEvents() emits the signals once
 * per read. Every protocol object belongs to Globals and has to be destroyed before the display is
 * disconnected, an order that both the destructor and lose() keep.
 */
#include "Platform/WaylandDesktopWindows.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <map>

#include <poll.h>
#include <wayland-client.h>

#include "plasma-window-management-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace {

// The wait at connect: long enough for a compositor under load, short enough that a stuck one
// costs the start little.
constexpr int connectBudgetMs = 500;

// A null string from the protocol becomes a null QString.
QString text(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// A roundtrip that gives up at the deadline. Whether the compositor answered.
bool roundtrip(wl_display *display, const QDeadlineTimer &deadline)
{
    // The compositor answers a sync after it has handled the requests sent earlier, so once this
    // flag is set, the events those requests caused have been dispatched too.
    bool answered = false;
    wl_callback *callback = wl_display_sync(display);
    static const wl_callback_listener listener = {
        [](void *data, wl_callback *, uint32_t) { *static_cast<bool *>(data) = true; }};
    wl_callback_add_listener(callback, &listener, &answered);
    while (!answered && wl_display_get_error(display) == 0) {
        // A non-zero result means events are already queued. They must be dispatched before the
        // socket may be read, and one of them may be the awaited answer, so the loop condition is
        // tested again.
        if (wl_display_prepare_read(display) != 0) {
            wl_display_dispatch_pending(display);
            continue;
        }
        // The sync request may still sit in the client's buffer; without this the poll would wait
        // for an answer to something never sent.
        wl_display_flush(display);
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        // Callers share one deadline: if the first roundtrip took 120 of 500 ms, the second has at
        // most 380 left. A timeout and a failed or interrupted poll both end the wait as
        // unanswered.
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || poll(&fd, 1, int(left)) <= 0) {
            // Each successful prepare_read has to be paired with a read or a cancel, or later
            // readers of this display would block.
            wl_display_cancel_read(display);
            break;
        }
        wl_display_read_events(display);
        wl_display_dispatch_pending(display);
    }
    // The listener points at a local variable, so after a timeout the callback must not outlive
    // this function and write to it late.
    wl_callback_destroy(callback);
    return answered;
}

} // namespace

// Ties one protocol window to its record in m_list by id, and is the user data of that window's
// listener. Either wlr or plasma is set, depending on the bound protocol. Globals::handles owns
// it.
struct WaylandDesktopWindows::Handle
{
    WaylandDesktopWindows *self = nullptr;
    quint64 id = 0;
    zwlr_foreign_toplevel_handle_v1 *wlr = nullptr;
    org_kde_plasma_window *plasma = nullptr;
    bool described = false; // Plasma: its initial state came

    ToplevelList &list() const { return self->m_list; }
    void commit() const
    {
        // The active window is read before and after done(), because one window's update can move
        // it: going from 3 to 5 reports an active change whether or not done() reports a list
        // change.
        const auto active = list().activeWindow();
        const bool changed = list().done(id);
        self->changed(changed, active != list().activeWindow());
    }
    // Plasma sends no batches: each change counts once the window is described.
    void plasmaChanged() const
    {
        // Until initial_state arrives the setters only fill in the record, so a half-described
        // window is not committed.
        if (described)
            commit();
    }
    // Closed by the compositor: the record and the handle go.
    void forget();
};

// Holds the registry's findings and owns the bound objects and window handles. It is the user data
// of the registry and manager listeners.
struct WaylandDesktopWindows::Globals
{
    WaylandDesktopWindows *self = nullptr;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    // Zero means the compositor has not announced that interface; the constructor tests the names
    // to choose a protocol.
    uint32_t wlrName = 0, wlrVersion = 0;
    uint32_t plasmaName = 0, plasmaVersion = 0;
    zwlr_foreign_toplevel_manager_v1 *wlr = nullptr;
    org_kde_plasma_window_management *plasma = nullptr;
    // Keyed by the id from m_list.add(). The listeners keep raw pointers to the handles, which
    // stay valid because the map holds them through unique_ptr.
    std::map<quint64, std::unique_ptr<Handle>> handles;

    Handle *newHandle()
    {
        auto handle = std::make_unique<Handle>();
        handle->self = self;
        handle->id = self->m_list.add();
        Handle *raw = handle.get();
        handles.emplace(raw->id, std::move(handle));
        return raw;
    }
    void forget(Handle *handle)
    {
        // Copied because erase() at the end frees the handle this id is read from.
        const quint64 id = handle->id;
        if (handle->wlr)
            zwlr_foreign_toplevel_handle_v1_destroy(handle->wlr);
        if (handle->plasma)
            org_kde_plasma_window_destroy(handle->plasma);
        const auto active = self->m_list.activeWindow();
        const bool listed = self->m_list.close(id);
        self->changed(listed, active != self->m_list.activeWindow());
        // Comes last: from here on the handle, and the data pointer of the callback that led here,
        // are dangling.
        handles.erase(id);
    }
    // Needs a display that is still connected. It leaves m_list alone; lose() clears that
    // separately.
    void destroyAll()
    {
        for (auto &[id, handle] : handles) {
            if (handle->wlr)
                zwlr_foreign_toplevel_handle_v1_destroy(handle->wlr);
            if (handle->plasma)
                org_kde_plasma_window_destroy(handle->plasma);
        }
        handles.clear();
        if (wlr)
            zwlr_foreign_toplevel_manager_v1_destroy(wlr);
        if (plasma)
            org_kde_plasma_window_management_destroy(plasma);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        // With the pointers nulled and the map empty, a second call does nothing, as when the
        // destructor runs after lose().
        wlr = nullptr;
        plasma = nullptr;
        seat = nullptr;
        registry = nullptr;
    }
};

// Deletes this object before returning, so a caller must not touch the handle afterwards.
void WaylandDesktopWindows::Handle::forget()
{
    self->m_globals->forget(this);
}

namespace {

using Handle = WaylandDesktopWindows::Handle;
using Globals = WaylandDesktopWindows::Globals;

Handle *handleOf(void *data)
{
    return static_cast<Handle *>(data);
}

// The title, app_id, state and parent events only update the record; the done event that closes a
// batch commits them together.
const zwlr_foreign_toplevel_handle_v1_listener wlrToplevelListener = {
    .title = [](void *data, zwlr_foreign_toplevel_handle_v1 *, const char *title) {
        handleOf(data)->list().setTitle(handleOf(data)->id, text(title));
    },
    .app_id = [](void *data, zwlr_foreign_toplevel_handle_v1 *, const char *appId) {
        handleOf(data)->list().setAppId(handleOf(data)->id, text(appId));
    },
    .output_enter = [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
    .output_leave = [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {},
    .state = [](void *data, zwlr_foreign_toplevel_handle_v1 *, wl_array *states) {
        // Each event carries the full set of states, so it starts from a fresh State and a state
        // missing from the array is off. The size is in bytes: 8 bytes are two entries.
        ToplevelList::State state;
        const auto *values = static_cast<const uint32_t *>(states->data);
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
            state.active = state.active || values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
            state.minimized = state.minimized || values[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED;
        }
        handleOf(data)->list().setState(handleOf(data)->id, state);
    },
    .done = [](void *data, zwlr_foreign_toplevel_handle_v1 *) { handleOf(data)->commit(); },
    .closed = [](void *data, zwlr_foreign_toplevel_handle_v1 *) {
        handleOf(data)->forget();
    },
    .parent = [](void *data, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *parent) {
        // The parent's user data is the Handle given to its own listener, which yields its list
        // id. No parent is recorded as 0.
        const auto *p = parent ? static_cast<Handle *>(zwlr_foreign_toplevel_handle_v1_get_user_data(parent)) : nullptr;
        handleOf(data)->list().setParent(handleOf(data)->id, p ? p->id : 0);
    },
};

const zwlr_foreign_toplevel_manager_v1_listener wlrManagerListener = {
    .toplevel = [](void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *toplevel) {
        Handle *handle = static_cast<Globals *>(data)->newHandle();
        handle->wlr = toplevel;
        // The listener is attached within this callback because events for an object without one
        // are dropped, and the title and state follow straight after.
        zwlr_foreign_toplevel_handle_v1_add_listener(toplevel, &wlrToplevelListener, handle);
    },
    .finished = [](void *data, zwlr_foreign_toplevel_manager_v1 *manager) {
        auto *globals = static_cast<Globals *>(data);
        // Cleared so that destroyAll() does not destroy the manager a second time. Window handles
        // already in the map remain.
        if (globals->wlr == manager)
            globals->wlr = nullptr;
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
    },
};

const org_kde_plasma_window_listener plasmaWindowListener = {
    .title_changed = [](void *data, org_kde_plasma_window *, const char *title) {
        handleOf(data)->list().setTitle(handleOf(data)->id, text(title));
        handleOf(data)->plasmaChanged();
    },
    .app_id_changed = [](void *data, org_kde_plasma_window *, const char *appId) {
        handleOf(data)->list().setAppId(handleOf(data)->id, text(appId));
        handleOf(data)->plasmaChanged();
    },
    .state_changed = [](void *data, org_kde_plasma_window *, uint32_t flags) {
        // The flags are the complete state, not a difference, so the previous State is replaced as
        // a whole.
        ToplevelList::State state;
        state.active = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE;
        state.minimized = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_MINIMIZED;
        state.skipTaskbar = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_SKIPTASKBAR;
        handleOf(data)->list().setState(handleOf(data)->id, state);
        handleOf(data)->plasmaChanged();
    },
    .virtual_desktop_changed = [](void *, org_kde_plasma_window *, int32_t) {},
    .themed_icon_name_changed = [](void *, org_kde_plasma_window *, const char *) {},
    .unmapped = [](void *data, org_kde_plasma_window *) { handleOf(data)->forget(); },
    .initial_state = [](void *data, org_kde_plasma_window *) {
        // Set before the commit so that every later event passes the check in plasmaChanged().
        handleOf(data)->described = true;
        handleOf(data)->commit();
    },
    .parent_window = [](void *data, org_kde_plasma_window *, org_kde_plasma_window *parent) {
        const auto *p = parent ? static_cast<Handle *>(org_kde_plasma_window_get_user_data(parent)) : nullptr;
        handleOf(data)->list().setParent(handleOf(data)->id, p ? p->id : 0);
        handleOf(data)->plasmaChanged();
    },
    .geometry = [](void *, org_kde_plasma_window *, int32_t, int32_t, uint32_t, uint32_t) {},
    .icon_changed = [](void *, org_kde_plasma_window *) {},
    .pid_changed = [](void *data, org_kde_plasma_window *, uint32_t pid) {
        handleOf(data)->list().setPid(handleOf(data)->id, pid);
        handleOf(data)->plasmaChanged();
    },
    .virtual_desktop_entered = [](void *, org_kde_plasma_window *, const char *) {},
    .virtual_desktop_left = [](void *, org_kde_plasma_window *, const char *) {},
    .application_menu = [](void *, org_kde_plasma_window *, const char *, const char *) {},
    .activity_entered = [](void *, org_kde_plasma_window *, const char *) {},
    .activity_left = [](void *, org_kde_plasma_window *, const char *) {},
    .resource_name_changed = [](void *, org_kde_plasma_window *, const char *) {},
};

// Windows are announced by number up to version 12 and by uuid from 13 on.
constexpr uint32_t plasmaUuidVersion = 13;

// Both ways of announcing a window end here, so its handle and listener are set up alike.
void watchPlasmaWindow(Globals *globals, org_kde_plasma_window *window)
{
    Handle *handle = globals->newHandle();
    handle->plasma = window;
    org_kde_plasma_window_add_listener(window, &plasmaWindowListener, handle);
}

const org_kde_plasma_window_management_listener plasmaManagementListener = {
    .show_desktop_changed = [](void *, org_kde_plasma_window_management *, uint32_t) {},
    .window = [](void *data, org_kde_plasma_window_management *management, uint32_t id) {
        auto *globals = static_cast<Globals *>(data);
        // This check and its opposite in window_with_uuid let just one of the two events create a
        // handle, so no window is listed twice: version 12 uses this one, version 13 the other.
        if (globals->plasmaVersion < plasmaUuidVersion)
            watchPlasmaWindow(globals, org_kde_plasma_window_management_get_window(management, id));
    },
    .stacking_order_changed = [](void *, org_kde_plasma_window_management *, wl_array *) {},
    .stacking_order_uuid_changed = [](void *, org_kde_plasma_window_management *, const char *) {},
    .window_with_uuid = [](void *data, org_kde_plasma_window_management *management, uint32_t, const char *uuid) {
        auto *globals = static_cast<Globals *>(data);
        if (globals->plasmaVersion >= plasmaUuidVersion && uuid)
            watchPlasmaWindow(globals, org_kde_plasma_window_management_get_window_by_uuid(management, uuid));
    },
};

const wl_registry_listener registryListener = {
    .global = [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
        auto *globals = static_cast<Globals *>(data);
        const QByteArray iface(interface);
        // The managers are only noted here and bound later by the constructor, so the choice
        // between them does not depend on the order of announcement.
        if (iface == zwlr_foreign_toplevel_manager_v1_interface.name) {
            globals->wlrName = name;
            // Binding above what either side supports is a protocol error: with 5 offered and 3
            // known to the generated header, 3 is used.
            globals->wlrVersion = std::min<uint32_t>(version, zwlr_foreign_toplevel_manager_v1_interface.version);
        } else if (iface == org_kde_plasma_window_management_interface.name) {
            globals->plasmaName = name;
            globals->plasmaVersion = std::min<uint32_t>(version, org_kde_plasma_window_management_interface.version);
        } else if (iface == wl_seat_interface.name && !globals->seat) {
            // Activation names the seat whose focus moves; the first one is the user's.
            globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        }
    },
    .global_remove = [](void *, wl_registry *, uint32_t) {},
};

} // namespace

WaylandDesktopWindows::WaylandDesktopWindows(const QByteArray &displayName, QObject *parent)
    : DesktopWindows(parent)
    , m_globals(std::make_unique<Globals>())
{
    // Listeners reach m_list through this pointer, so it is set before any can run.
    m_globals->self = this;
    const QByteArray name = displayName.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : displayName;
    // libwayland would fall back to "wayland-0": without a name there is no session to ask.
    if (name.isEmpty())
        return;
    m_display = wl_display_connect(name.constData());
    if (!m_display)
        return;
    // One budget covers both roundtrips, so a stuck compositor delays construction by about this
    // long, not twice.
    const QDeadlineTimer deadline(connectBudgetMs);
    m_globals->registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_globals->registry, &registryListener, m_globals.get());
    if (roundtrip(m_display, deadline)) {
        // If both protocols are offered, the wlroots one wins and Plasma's is not bound.
        if (m_globals->wlrName) {
            m_globals->wlr = static_cast<zwlr_foreign_toplevel_manager_v1 *>(wl_registry_bind(
                m_globals->registry, m_globals->wlrName, &zwlr_foreign_toplevel_manager_v1_interface, m_globals->wlrVersion));
            zwlr_foreign_toplevel_manager_v1_add_listener(m_globals->wlr, &wlrManagerListener, m_globals.get());
            m_protocol = Protocol::Wlroots;
        } else if (m_globals->plasmaName) {
            m_globals->plasma = static_cast<org_kde_plasma_window_management *>(
                wl_registry_bind(m_globals->registry, m_globals->plasmaName, &org_kde_plasma_window_management_interface,
                                 m_globals->plasmaVersion));
            org_kde_plasma_window_management_add_listener(m_globals->plasma, &plasmaManagementListener, m_globals.get());
            m_protocol = Protocol::Plasma;
        }
    }
    if (m_protocol == Protocol::None) {
        // Releases the registry, seat and connection. It emits nothing here, as there was neither
        // a protocol nor a window.
        lose();
        return;
    }
    // The windows open now; what does not come in time comes through the notifier.
    roundtrip(m_display, deadline);
    // Nobody can be connected to the signals during construction, so changes noted so far are
    // dropped; the list itself already holds them.
    m_listChanged = m_activeChanged = false;
    // Created only now because the roundtrips above read the same socket themselves.
    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WaylandDesktopWindows::readEvents);
    if (wl_display_get_error(m_display) != 0)
        lose();
}

WaylandDesktopWindows::~WaylandDesktopWindows()
{
    // The notifier goes before disconnecting closes its descriptor.
    delete m_notifier;
    m_globals->destroyAll();
    if (m_display)
        wl_display_disconnect(m_display);
}

// Returns a copy, or nothing for an id that is not in the list.
std::optional<DesktopWindow> WaylandDesktopWindows::window(quint64 id)
{
    for (const DesktopWindow &w : m_list.windows()) {
        if (w.id == id)
            return w;
    }
    return std::nullopt;
}

void WaylandDesktopWindows::activate(quint64 id)
{
    const auto it = m_globals->handles.find(id);
    if (!m_display || it == m_globals->handles.end())
        return;
    const Handle &handle = *it->second;
    // The wlroots request needs a seat; without one nothing is sent. For Plasma, the mask and the
    // value both name the active bit, so the other state bits stay as they are.
    if (handle.wlr && m_globals->seat)
        zwlr_foreign_toplevel_handle_v1_activate(handle.wlr, m_globals->seat);
    else if (handle.plasma)
        org_kde_plasma_window_set_state(handle.plasma, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE,
                                        ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE);
    // Sends the request now instead of leaving it buffered until the next readEvents().
    flush();
}

// Flags only accumulate here, so twenty updates in one read lead to a single clientsChanged.
void WaylandDesktopWindows::changed(bool list, bool active)
{
    m_listChanged = m_listChanged || list;
    m_activeChanged = m_activeChanged || active;
}

void WaylandDesktopWindows::readEvents()
{
    if (!m_display)
        return;
    // Events queued earlier must be dispatched before a read can be prepared.
    while (wl_display_prepare_read(m_display) != 0)
        wl_display_dispatch_pending(m_display);
    wl_display_flush(m_display);
    // The notifier said the socket is readable: this does not wait.
    wl_display_read_events(m_display);
    // The listeners run here and record their changes through changed().
    wl_display_dispatch_pending(m_display);
    if (wl_display_get_error(m_display) != 0) {
        lose();
        return;
    }
    // Listeners may have issued requests, such as fetching a new Plasma window or destroying a
    // closed one.
    flush();
    // Both flags are taken and reset before emitting, so a change noted while a slot runs is kept
    // for the next round.
    const bool list = std::exchange(m_listChanged, false);
    const bool active = std::exchange(m_activeChanged, false);
    if (list)
        emit clientsChanged();
    if (active)
        emit activeWindowChanged();
}

void WaylandDesktopWindows::flush()
{
    if (m_display)
        wl_display_flush(m_display);
}

void WaylandDesktopWindows::lose()
{
    // A compositor that went away, or one that shares no list: nothing more to read.
    const bool hadWindows = m_list.clear();
    // Remembered before the reset, so that losing a working connection is announced even if no
    // window was open.
    const bool wasAvailable = m_protocol != Protocol::None;
    m_protocol = Protocol::None;
    delete std::exchange(m_notifier, nullptr);
    // The protocol objects belong to the connection and must go before it is closed.
    m_globals->destroyAll();
    if (m_display)
        wl_display_disconnect(std::exchange(m_display, nullptr));
    m_listChanged = m_activeChanged = false;
    // Emitted last, so that slots find the list cleared, the protocol None and activate() doing
    // nothing.
    if (hadWindows || wasAvailable) {
        emit clientsChanged();
        emit activeWindowChanged();
    }
}
