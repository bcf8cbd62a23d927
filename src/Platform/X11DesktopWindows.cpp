/*
 * Reads the client list, the active window and window details from X properties, and turns changes
 * of the root window's properties into signals. All property reads go through bytes() and
 * cardinals(), which trap request errors, so a window that vanishes midway gives an empty answer.
 * Replies can leave events in Xlib's queue, which is why clients() and activeWindow() end with
 * drainLater(). processEvents() empties that queue and is also where a lost connection gets
 * closed; from the loss on, display() is null and the methods here return early or empty.
 */
#include "Platform/X11DesktopWindows.h"

#include <QTimer>

#include "Platform/X11Connection.h"
#include "Platform/X11ErrorTrap.h"
#include "Platform/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

DesktopWindow::Type typeNamed(const QByteArray &name)
{
    using T = DesktopWindow::Type;
    static const QHash<QByteArray, T> types = {
        {"_NET_WM_WINDOW_TYPE_NORMAL", T::Normal},   {"_NET_WM_WINDOW_TYPE_DIALOG", T::Dialog},
        {"_NET_WM_WINDOW_TYPE_UTILITY", T::Utility}, {"_NET_WM_WINDOW_TYPE_DOCK", T::Dock},
        {"_NET_WM_WINDOW_TYPE_DESKTOP", T::Desktop}, {"_NET_WM_WINDOW_TYPE_TOOLBAR", T::Toolbar},
        {"_NET_WM_WINDOW_TYPE_MENU", T::Menu},       {"_NET_WM_WINDOW_TYPE_SPLASH", T::Splash},
    };
    return types.value(name, T::Other);
}

} // namespace

X11DesktopWindows::X11DesktopWindows(const QByteArray &displayName, QObject *parent)
    : DesktopWindows(parent)
    , m_link(displayName, this, [this] { processEvents(); })
{
    Display *d = display();
    if (!d)
        return;
    m_root = DefaultRootWindow(d);
    // The root's properties tell every change of the active window and of the client list.
    XSelectInput(d, m_root, PropertyChangeMask);
    // Xlib only buffers the request above. Without the flush it could stay there while the event
    // loop waits for events the server was never asked for.
    XFlush(d);
}

X11DesktopWindows::~X11DesktopWindows() = default;

// Each name costs one round trip, then comes from the cache, even after the connection is lost.
// Callers therefore check display() as well as the atom.
unsigned long X11DesktopWindows::atom(const char *name)
{
    const QByteArray key(name);
    if (const auto it = m_atoms.constFind(key); it != m_atoms.constEnd())
        return *it;
    Display *d = display();
    if (!d)
        return 0;
    const Atom value = XInternAtom(d, name, False);
    m_atoms.insert(key, value);
    m_atomNames.insert(value, key);
    return value;
}

// Returns nullopt for a missing property, another type or format, or a failed request; a property
// that exists with no content gives an empty array. The length is counted in 32-bit units, so 1 <<
// 16 allows 262144 bytes and anything longer is cut.
std::optional<QByteArray> X11DesktopWindows::bytes(unsigned long window, const char *name, unsigned long type)
{
    Display *d = display();
    const Atom property = atom(name);
    if (!d || !property)
        return std::nullopt;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    X11ErrorTrap trap(d);
    const int status = XGetWindowProperty(d, window, property, 0, 1 << 16, False, type, &actualType,
                                          &format, &count, &after, &data);
    // The sync stands first so that it runs whatever the other checks say: the error state must be
    // known before the reply is used.
    const bool ok = trap.sync() && status == Success && data && format == 8 && actualType == type;
    std::optional<QByteArray> out;
    if (ok)
        out = QByteArray(reinterpret_cast<const char *>(data), qsizetype(count));
    // Xlib may have allocated data even when a check above failed, so freeing doesn't depend on
    // ok.
    if (data)
        XFree(data);
    return out;
}

// An empty list stands for a missing property, a wrong type and an error alike. For 32-bit
// properties maxItems is the exact number of items asked for; further ones are dropped.
QList<quint32> X11DesktopWindows::cardinals(unsigned long window, const char *name, unsigned long type, long maxItems)
{
    QList<quint32> out;
    Display *d = display();
    const Atom property = atom(name);
    if (!d || !property)
        return out;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    X11ErrorTrap trap(d);
    const int status = XGetWindowProperty(d, window, property, 0, maxItems, False, type, &actualType,
                                          &format, &count, &after, &data);
    if (trap.sync() && status == Success && data && format == 32 && actualType == type) {
        // Xlib hands 32-bit items over as longs, whatever their size on this machine.
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        out.reserve(qsizetype(count));
        for (unsigned long i = 0; i < count; ++i)
            out.append(quint32(items[i]));
    }
    if (data)
        XFree(data);
    return out;
}

// Atoms whose name can't be fetched are left out, so the result may be shorter than the input and
// positions need not match.
QList<QByteArray> X11DesktopWindows::atomNames(const QList<quint32> &atoms)
{
    QList<QByteArray> names;
    for (quint32 a : atoms) {
        if (const auto it = m_atomNames.constFind(a); it != m_atomNames.constEnd()) {
            names << *it;
            continue;
        }
        Display *d = display();
        if (!d)
            break;
        X11ErrorTrap trap(d);
        char *name = XGetAtomName(d, a);
        if (trap.sync() && name) {
            names << QByteArray(name);
            // Filling both maps lets a later atom() call for this name do without the server.
            m_atoms.insert(names.last(), a);
            m_atomNames.insert(a, names.last());
        }
        if (name)
            XFree(name);
    }
    return names;
}

std::optional<DesktopWindow> X11DesktopWindows::window(quint64 id)
{
    if (!display() || !id)
        return std::nullopt;
    // A window without WM_CLASS may be gone already, or be no application window at all.
    const auto wmClass = bytes(id, "WM_CLASS", XA_STRING);
    const QList<quint32> typeAtoms = cardinals(id, "_NET_WM_WINDOW_TYPE", XA_ATOM, 32);
    if (!wmClass && typeAtoms.isEmpty() && !bytes(id, "WM_NAME", XA_STRING))
        return std::nullopt;
    DesktopWindow w;
    w.id = id;
    const X11Properties::WmClass names = X11Properties::wmClass(wmClass.value_or(QByteArray()));
    w.instance = names.instance;
    w.className = names.className;
    if (const QList<quint32> pid = cardinals(id, "_NET_WM_PID", XA_CARDINAL, 1); !pid.isEmpty())
        w.pid = pid.first();
    // The first type this code knows wins; a window without any is normal.
    const QList<QByteArray> types = atomNames(typeAtoms);
    if (!types.isEmpty())
        w.type = typeNamed(types.first());
    w.skipTaskbar = atomNames(cardinals(id, "_NET_WM_STATE", XA_ATOM, 64)).contains("_NET_WM_STATE_SKIP_TASKBAR");
    // UTF8_STRING is not a predefined atom, so it has to be interned. An existing _NET_WM_NAME
    // wins even when empty; WM_NAME is asked only when the former can't be read.
    if (const auto name = bytes(id, "_NET_WM_NAME", atom("UTF8_STRING")))
        w.title = X11Properties::text(*name);
    else if (const auto legacy = bytes(id, "WM_NAME", XA_STRING))
        w.title = X11Properties::text(*legacy);
    return w;
}

QList<DesktopWindow> X11DesktopWindows::clients()
{
    QList<DesktopWindow> list;
    for (quint32 id : cardinals(m_root, "_NET_CLIENT_LIST", XA_WINDOW, 4096)) {
        // A window may close between reading the list and asking about it; it is skipped then.
        if (auto w = window(id))
            list.append(*w);
    }
    drainLater();
    return list;
}

// Goes through the event loop rather than calling processEvents() directly: a listener that calls
// clients() from clientsChanged() would otherwise be re-entered from within its own call.
void X11DesktopWindows::drainLater()
{
    // Events that came in while we waited for replies sit in Xlib's queue, not on the socket.
    if (display() && XQLength(display()) > 0)
        QTimer::singleShot(0, this, &X11DesktopWindows::processEvents);
}

std::optional<quint64> X11DesktopWindows::activeWindow()
{
    const QList<quint32> active = cardinals(m_root, "_NET_ACTIVE_WINDOW", XA_WINDOW, 1);
    drainLater();
    // The property may exist and hold 0, which means that no window is active.
    if (active.isEmpty() || active.first() == 0)
        return std::nullopt;
    return active.first();
}

void X11DesktopWindows::activate(quint64 id)
{
    if (!display() || !id)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // the request comes from a pager: a user's choice
    event.xclient.data.l[1] = CurrentTime;
    // Asked for again because interning the atom may be the very call that finds the connection
    // lost.
    Display *d = display();
    if (!d || !event.xclient.message_type)
        return;
    X11ErrorTrap trap(d);
    // Sent to the root window with the masks a window manager listens on; it decides whether to
    // comply. Success shows up later as a change of _NET_ACTIVE_WINDOW.
    XSendEvent(d, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    trap.sync();
}

QImage X11DesktopWindows::icon(quint64 id, int size)
{
    // Each image is a width, a height and its pixels: one of 256 by 256 takes 65538 items, so
    // fifteen of them fit under the limit of 1048576.
    return X11Properties::icon(cardinals(id, "_NET_WM_ICON", XA_CARDINAL, 1 << 20), size);
}

void X11DesktopWindows::processEvents()
{
    bool active = false, list = false;
    // Looked up before the loop, since a first lookup waits for a reply and may queue events that
    // the loop then still sees.
    const Atom activeAtom = display() ? atom("_NET_ACTIVE_WINDOW") : 0;
    const Atom listAtom = display() ? atom("_NET_CLIENT_LIST") : 0;
    // XPending() itself may discover the loss, so display() is checked anew on each round.
    while (display() && XPending(display()) > 0) {
        XEvent event;
        XNextEvent(display(), &event);
        // Some events, such as MappingNotify, arrive without having been selected.
        if (event.type != PropertyNotify || event.xproperty.window != m_root)
            continue;
        active = active || event.xproperty.atom == activeAtom;
        list = list || event.xproperty.atom == listAtom;
    }
    // No Xlib call is running at this point, as close() requires. Changes noted before the loss
    // are not announced.
    if (m_link.isLost()) {
        m_link.close();
        return;
    }
    // Signals wait until the queue is drained, so five changes of one property give one signal.
    // The list goes first, letting listeners learn of a new window before it is reported active.
    if (list)
        emit clientsChanged();
    if (active)
        emit activeWindowChanged();
}
