#pragma once

#include "Platform/GlobalKeyGrabber.h"
#include "Platform/X11Connection.h"

#include <QByteArray>
#include <QList>


// Passive key grabs on the root window of an X display, through a connection of our own, so
// it works whatever Qt itself renders to. Each combination is grabbed once for every state of
// Caps Lock and Num Lock. A combination another client already holds is refused quietly.
class X11GlobalKeyGrabber final : public GlobalKeyGrabber
{
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit X11GlobalKeyGrabber(const QByteArray &displayName = {});
    ~X11GlobalKeyGrabber() override;

    // Whether the display could be opened (and has not gone away since).
    bool isConnected() const { return m_link.display() != nullptr; }

    std::optional<Handle> grab(quint32 id, QChar letter, Qt::KeyboardModifiers modifiers) override;
    void release(Handle handle) override;
    Route route() const override { return isConnected() ? Route::X11 : Route::None; }

    // Whether a combination is grabbed on this key now; after a layout change it says the
    // grabs have followed their letters.
    bool holdsKeycode(int keycode) const;

private:
    struct Registration
    {
        Handle handle = 0;
        quint32 id = 0;
        unsigned long keysym = 0;
        Qt::KeyboardModifiers qtModifiers;
        unsigned int modifiers = 0;
        int keycode = 0; // 0 while not held (the layout lost the letter)
        bool down = false;
    };

    void readModifierMap();
    unsigned int xModifiers(Qt::KeyboardModifiers modifiers) const;
    bool grabKey(int keycode, unsigned int modifiers);
    void ungrabKey(int keycode, unsigned int modifiers);
    void regrabAll();
    void processEvents();

    _XDisplay *display() const { return m_link.display(); }

    X11Connection::Link m_link;
    unsigned long m_root = 0;
    unsigned int m_altMask = 0;
    unsigned int m_superMask = 0;
    unsigned int m_numLockMask = 0;
    Handle m_nextHandle = 1;
    QList<Registration> m_registrations;
};
