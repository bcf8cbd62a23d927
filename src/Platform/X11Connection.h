#pragma once

#include <QByteArray>

#include <functional>

class QObject;
class QSocketNotifier;
struct _XDisplay;

// What every Xlib connection of our own needs so that a lost server never ends the program;
// request errors are caught with X11ErrorTrap.
namespace X11Connection {

// A connection of our own to an X display (an empty name means $DISPLAY), read on the event
// loop of `owner`: `readable` runs when the server sent something. A server that goes away
// marks it lost instead of ending the program; then display() stays null.
class Link
{
public:
    Link(const QByteArray &displayName, QObject *owner, std::function<void()> readable);
    ~Link();
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    _XDisplay *display() const { return m_lost ? nullptr : m_display; }
    bool isLost() const { return m_lost; }
    // Closes the connection, a lost one too (Xlib then only frees its state). May run inside
    // `readable`, though not inside an Xlib call.
    void close();

private:
    static void lost(_XDisplay *display, void *self);

    _XDisplay *m_display = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    bool m_lost = false;
};

// A broken connection is reported first to one process-wide handler, whose default ends the
// program before the connection's own exit handler is asked. Watched connections go through
// to theirs; every other connection is left to the handler that was there.
void watch(_XDisplay *display);
// Closes a watched connection, intact or lost.
void close(_XDisplay *display);

} // namespace X11Connection
