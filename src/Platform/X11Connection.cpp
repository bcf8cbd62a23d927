#include "Platform/X11Connection.h"

#include "Platform/X11ErrorTrap.h"

#include <QSet>
#include <QSocketNotifier>

#include <X11/Xlib.h>

namespace X11Connection {

namespace {

QSet<Display *> s_ourDisplays;
XIOErrorHandler s_previousIOHandler = nullptr;

int ioErrorHandler(Display *display)
{
    if (s_ourDisplays.contains(display))
        return 0;
    return s_previousIOHandler ? s_previousIOHandler(display) : 0;
}

} // namespace

void watch(Display *display)
{
    static const bool installed = [] {
        s_previousIOHandler = XSetIOErrorHandler(&ioErrorHandler);
        return true;
    }();
    Q_UNUSED(installed);
    s_ourDisplays.insert(display);
}

void close(Display *display)
{
    {
        X11ErrorTrap trap(display);
        trap.sync();
    }
    XCloseDisplay(display);
    s_ourDisplays.remove(display);
}

Link::Link(const QByteArray &displayName, QObject *owner, std::function<void()> readable)
{
    Display *display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display)
        return;
    m_display = display;
    watch(display);
    XSetIOErrorExitHandler(display, &Link::lost, this);
    m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, owner);
    QObject::connect(m_notifier, &QSocketNotifier::activated, owner, std::move(readable));
}

Link::~Link()
{
    close();
}

void Link::close()
{
    if (m_notifier) {
        // This may run inside the notifier's own signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    // A connection the server dropped is closed too: after the I/O error Xlib sends nothing
    // more, and closing only frees its memory, which would otherwise be lost for good.
    if (m_display)
        X11Connection::close(m_display);
    m_display = nullptr;
}

void Link::lost(Display *, void *self)
{
    // Called from inside an Xlib call; the connection is dropped once that call has returned.
    static_cast<Link *>(self)->m_lost = true;
}

} // namespace X11Connection
