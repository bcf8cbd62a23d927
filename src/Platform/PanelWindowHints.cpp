/*
 * Marks a window as a panel through X11, in two stages. Before mapping, the type, states and
 * desktop are written straight into the window's properties; after mapping, the states and desktop
 * are requested by messages sent to the root window. The input region goes through the shape
 * extension and can be changed separately. Each entry point takes Qt's own X connection and does
 * nothing when there is none.
 */
#include "Platform/PanelWindowHints.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cmath>
#include <vector>

namespace PanelWindowHints {

namespace {

// Null unless Qt runs on its xcb platform. The connection belongs to Qt, so callers must not close
// it.
Display *display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

Atom atom(Display *d, const char *name)
{
    return XInternAtom(d, name, False);
}

// applyAfterMap sends these in pairs with a fixed bound of four, so a change in their number must
// be matched there.
const char *const panelStates[] = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY",
                                   "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

// Reads at most 64 atoms; a property that is absent or of another type gives an empty list.
std::vector<Atom> currentStates(Display *d, Window w)
{
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(d, w, atom(d, "_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_ATOM && format == 32) {
            // Xlib returns format 32 data as an array of longs, 8 bytes each on 64-bit Linux, so a
            // 32-bit element type would misread it.
            const auto *atoms = reinterpret_cast<const unsigned long *>(data);
            states.assign(atoms, atoms + count);
        }
        XFree(data);
    }
    return states;
}

} // namespace

bool isAvailable()
{
    return display() != nullptr;
}

void applyBeforeMap(QWindow *window)
{
    Display *d = display();
    if (!d || !window)
        return;
    const Window w = Window(window->winId());

    // A dock window: window managers keep it above ordinary windows and out of focus cycling.
    Atom type = atom(d, "_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(d, w, atom(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(&type), 1);

    // Qt merges its own states into what it finds here when it maps the window.
    std::vector<Atom> states = currentStates(d, w);
    // The write below replaces the whole property, so the states already there are kept and only
    // the absent ones appended. A second call adds no duplicates.
    for (const char *name : panelStates) {
        const Atom a = atom(d, name);
        if (std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    XChangeProperty(d, w, atom(d, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(states.data()), int(states.size()));

    // All 32 bits set means every desktop. The variable is a long because Xlib reads format 32
    // values as longs.
    long allDesktops = 0xFFFFFFFF;
    XChangeProperty(d, w, atom(d, "_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(&allDesktops), 1);
    XFlush(d);
}

void applyAfterMap(QWindow *window)
{
    Display *d = display();
    if (!d || !window)
        return;
    const Window w = Window(window->winId());
    const Window root = DefaultRootWindow(d);
    // A window manager owns the states of a mapped window; ask it, two states a message.
    for (int i = 0; i < 4; i += 2) {
        XEvent e = {};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = atom(d, "_NET_WM_STATE");
        e.xclient.format = 32;
        e.xclient.data.l[0] = 1; // add
        e.xclient.data.l[1] = long(atom(d, panelStates[i]));
        e.xclient.data.l[2] = long(atom(d, panelStates[i + 1]));
        e.xclient.data.l[3] = 1; // from an application
        // The event goes to the root window, where the window manager listens with these masks;
        // the window it concerns is named inside the message.
        XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atom(d, "_NET_WM_DESKTOP");
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0xFFFFFFFF;
    e.xclient.data.l[1] = 1;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

void setInputRegion(QWindow *window, const std::optional<QRect> &region)
{
    Display *d = display();
    // winId() would create the native window if there were none, so the handle is tested first.
    if (!d || !window || !window->handle())
        return;
    int event = 0, error = 0;
    if (!XShapeQueryExtension(d, &event, &error))
        return;
    const Window w = Window(window->winId());
    if (!region) {
        // Setting no mask removes the input shape, and the whole window takes input again.
        XShapeCombineMask(d, w, ShapeInput, 0, 0, None, ShapeSet);
    } else if (region->isEmpty()) {
        // A list of zero rectangles is still a shape, an empty one, so no point of the window
        // takes input.
        XShapeCombineRectangles(d, w, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    } else {
        // X counts device pixels: at a ratio of 1.5, an x of 5 becomes 7 and a width of 11 becomes
        // 17.
        const qreal ratio = window->devicePixelRatio();
        XRectangle r;
        r.x = short(std::floor(region->x() * ratio));
        r.y = short(std::floor(region->y() * ratio));
        r.width = (unsigned short)(std::ceil(region->width() * ratio));
        r.height = (unsigned short)(std::ceil(region->height() * ratio));
        XShapeCombineRectangles(d, w, ShapeInput, 0, 0, &r, 1, ShapeSet, Unsorted);
    }
    XFlush(d);
}

} // namespace PanelWindowHints
