#pragma once

#include <X11/Xlib.h>

// Xlib reports request errors through one process-wide handler whose default ends the
// program. While our own requests are in flight we put a handler in place that only notes
// errors on our connection.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(Display *display) : m_display(display)
    {
        s_current = this;
        m_previous = XSetErrorHandler(&X11ErrorTrap::handle);
    }
    ~X11ErrorTrap()
    {
        XSetErrorHandler(m_previous);
        s_current = nullptr;
    }
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

    // Waits for the server to process everything sent so far; true when none of it failed.
    bool sync()
    {
        XSync(m_display, False);
        const bool ok = !m_failed;
        m_failed = false;
        return ok;
    }

private:
    static int handle(Display *display, XErrorEvent *event)
    {
        if (s_current && display == s_current->m_display) {
            s_current->m_failed = true;
            return 0;
        }
        return s_current && s_current->m_previous ? s_current->m_previous(display, event) : 0;
    }

    static inline X11ErrorTrap *s_current = nullptr;
    Display *m_display;
    XErrorHandler m_previous = nullptr;
    bool m_failed = false;
};
