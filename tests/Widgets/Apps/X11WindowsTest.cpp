// The window list of a real X server: the test plays the window manager, mapping windows and
// writing the root properties one would, and reads them back through X11DesktopWindows.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Platform/X11DesktopWindows.h"
#include "harness/Eventually.h"
#include "harness/XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Holds its own connection to the server, apart from the one X11DesktopWindows opens, so whatever
// the test writes reaches the reader only through the server.
struct WindowManager
{
    Display *display = nullptr;
    Window root = 0;

    explicit WindowManager(const QByteArray &name)
    {
        display = XOpenDisplay(name.constData());
        if (!display)
            return;
        root = DefaultRootWindow(display);
        // What a window manager holds: client messages sent to the root come here.
        XSelectInput(display, root, SubstructureRedirectMask);
        XSync(display, False);
    }
    ~WindowManager()
    {
        if (display)
            XCloseDisplay(display);
    }
    Atom atom(const char *name) { return XInternAtom(display, name, False); }
    Window map()
    {
        const Window w = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(display, w);
        return w;
    }
    // Xlib takes format 32 data as an array of long even where long has 64 bits, hence unsigned
    // long rather than a 32-bit type. The size passed is the number of elements, not of bytes.
    void cardinals(Window w, const char *name, Atom type, const QList<unsigned long> &values)
    {
        XChangeProperty(display, w, atom(name), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(values.constData()), int(values.size()));
    }
    void bytes(Window w, const char *name, Atom type, const QByteArray &value)
    {
        XChangeProperty(display, w, atom(name), type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(value.constData()), int(value.size()));
    }
    // XSync waits until the server has handled every request sent so far. Without it the other
    // connection could read the properties before they are written.
    void flush() { XSync(display, False); }
};

struct X11Windows : ::testing::Test
{
    // Declared before the window manager so that it is destroyed after it: the connection closes
    // while the server is still running.
    XvfbServer server;
    std::unique_ptr<WindowManager> wm;

    // A fatal failure here makes GoogleTest skip the test body, so tests may use wm and its
    // display without checking them.
    void SetUp() override
    {
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
        wm = std::make_unique<WindowManager>(server.display());
        ASSERT_TRUE(wm->display);
    }
};

TEST_F(X11Windows, ReadsTheClientListTheActiveWindowAndActivates)
{
    const Window editor = wm->map();
    // WM_CLASS holds two zero-terminated strings, the instance and then the class. The length is
    // given because a plain literal would end at the first zero: 6 + 6 = 12 bytes.
    wm->bytes(editor, "WM_CLASS", XA_STRING, QByteArray("gedit\0Gedit\0", 12));
    wm->cardinals(editor, "_NET_WM_PID", XA_CARDINAL, {4242});
    wm->bytes(editor, "_NET_WM_NAME", wm->atom("UTF8_STRING"), "Notes — Éditeur");
    // Two icons in one property, each a width, a height and then its ARGB pixels: a 1×1 image of
    // one green pixel, then a 2×2 image with the pixels 1 to 4.
    wm->cardinals(editor, "_NET_WM_ICON", XA_CARDINAL, {1, 1, 0xFF00FF00, 2, 2, 1, 2, 3, 4});
    const Window panel = wm->map();
    wm->bytes(panel, "WM_CLASS", XA_STRING, QByteArray("panel\0Panel\0", 12));
    wm->cardinals(panel, "_NET_WM_WINDOW_TYPE", XA_ATOM, {wm->atom("_NET_WM_WINDOW_TYPE_DOCK")});
    const Window hidden = wm->map();
    // Only the instance is present, so the class must come back empty.
    wm->bytes(hidden, "WM_CLASS", XA_STRING, QByteArray("tray\0", 5));
    // The wanted state stands second, so a reader that looks at the first atom alone would miss
    // it.
    wm->cardinals(hidden, "_NET_WM_STATE", XA_ATOM, {wm->atom("_NET_WM_STATE_ABOVE"), wm->atom("_NET_WM_STATE_SKIP_TASKBAR")});
    // With no _NET_WM_NAME the title falls back to this older property, whose STRING type means
    // Latin-1: byte e9 is é.
    wm->bytes(hidden, "WM_NAME", XA_STRING, "legacy \xe9");
    // A property written with the wrong format is ignored, not misread.
    wm->bytes(hidden, "_NET_WM_PID", XA_CARDINAL, "junk");
    const Window destroyed = wm->map();
    // The id stays in the client list below although its window is gone, as can happen when a
    // window closes while the list is being read. It must be skipped, leaving 3 of 4.
    XDestroyWindow(wm->display, destroyed);
    wm->cardinals(wm->root, "_NET_CLIENT_LIST", XA_WINDOW, {editor, destroyed, panel, hidden});
    wm->cardinals(wm->root, "_NET_ACTIVE_WINDOW", XA_WINDOW, {editor});
    wm->flush();

    X11DesktopWindows windows(server.display());
    ASSERT_TRUE(windows.isAvailable());
    const QList<DesktopWindow> clients = windows.clients();
    ASSERT_EQ(clients.size(), 3);
    EXPECT_EQ(clients[0].id, editor);
    EXPECT_EQ(clients[0].pid, 4242);
    EXPECT_EQ(clients[0].instance, "gedit");
    EXPECT_EQ(clients[0].className, "Gedit");
    EXPECT_EQ(clients[0].title, "Notes — Éditeur");
    EXPECT_EQ(clients[0].type, DesktopWindow::Type::Normal);
    EXPECT_FALSE(clients[0].skipTaskbar);
    EXPECT_EQ(clients[1].type, DesktopWindow::Type::Dock);
    EXPECT_TRUE(clients[2].skipTaskbar);
    EXPECT_EQ(clients[2].pid, 0);
    EXPECT_EQ(clients[2].className, "");
    EXPECT_EQ(clients[2].title, "legacy é");
    EXPECT_EQ(windows.activeWindow(), editor);
    const QImage icon = windows.icon(editor, 2);
    EXPECT_EQ(icon.size(), QSize(2, 2));
    EXPECT_EQ(windows.icon(editor, 1).pixel(0, 0), 0xFF00FF00u);
    EXPECT_TRUE(windows.icon(panel, 16).isNull());

    // The window manager's changes are announced.
    QSignalSpy active(&windows, &DesktopWindows::activeWindowChanged);
    QSignalSpy list(&windows, &DesktopWindows::clientsChanged);
    // A zero window id means that no window is active.
    wm->cardinals(wm->root, "_NET_ACTIVE_WINDOW", XA_WINDOW, {0});
    wm->flush();
    EXPECT_TRUE(eventually([&] { return active.count() >= 1; }));
    EXPECT_FALSE(windows.activeWindow());
    wm->cardinals(wm->root, "_NET_CLIENT_LIST", XA_WINDOW, {editor});
    wm->flush();
    EXPECT_TRUE(eventually([&] { return list.count() >= 1; }));
    EXPECT_EQ(windows.clients().size(), 1);

    // Activation asks the window manager with the message a pager sends.
    windows.activate(panel);
    XEvent event{};
    // Drains other events until the client message turns up. The event is declared outside the
    // lambda so that the checks below can read it.
    EXPECT_TRUE(eventually([&] {
        while (XPending(wm->display)) {
            XNextEvent(wm->display, &event);
            if (event.type == ClientMessage)
                return true;
        }
        return false;
    }));
    EXPECT_EQ(event.xclient.window, panel);
    EXPECT_EQ(event.xclient.message_type, wm->atom("_NET_ACTIVE_WINDOW"));
    // In the EWMH message the first value tells who is asking, and 2 stands for a pager.
    EXPECT_EQ(event.xclient.data.l[0], 2);
}

TEST(X11WindowsWithoutServer, AreQuietlyEmpty)
{
    X11DesktopWindows windows(":4093");
    EXPECT_FALSE(windows.isAvailable());
    EXPECT_TRUE(windows.clients().isEmpty());
    EXPECT_FALSE(windows.activeWindow());
    EXPECT_TRUE(windows.icon(1, 16).isNull());
    // Nothing to compare here: the call only has to return without a display.
    windows.activate(1);
}

} // namespace
