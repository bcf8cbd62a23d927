/*
 * Turns passive key grabs on the root window into pressed(id) signals. A grab translates the
 * letter to a keycode and the Qt modifiers to an X mask, asks the server for the key and records a
 * Registration. The link's callback, or a zero timer after a grab, runs processEvents, which
 * drains Xlib's queue, matches key events against the registrations and emits once the queue is
 * empty. A keyboard mapping change makes it release and retake the grabs with fresh masks and
 * keycodes. When the connection is lost, the registrations are dropped with it.
 */
#include "Platform/X11GlobalKeyGrabber.h"

#include <QTimer>

#include <algorithm>

#include "Platform/X11Connection.h"
#include "Platform/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

X11GlobalKeyGrabber::X11GlobalKeyGrabber(const QByteArray &displayName)
    : m_link(displayName, this, [this] { processEvents(); })
{
    Display *display = m_link.display();
    if (!display)
        return;
    m_root = DefaultRootWindow(display);
    // Held keys then repeat as presses without releases, which lets us report one press.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    // Must run before the first grab: xModifiers and grabKey build their masks from what it finds.
    readModifierMap();
}

X11GlobalKeyGrabber::~X11GlobalKeyGrabber()
{
    // The display is asked for again on each pass, because ungrabKey talks to the server and the
    // connection may be lost on the way.
    for (const Registration &r : std::as_const(m_registrations)) {
        if (!display())
            break;
        if (r.keycode)
            ungrabKey(r.keycode, r.modifiers);
    }
}

void X11GlobalKeyGrabber::readModifierMap()
{
    // Which of Mod1..Mod5 carries Alt, Super and Num Lock depends on the server's set-up.
    m_altMask = Mod1Mask;
    // These defaults stay in force when the server gives no map or the map does not list the key.
    m_superMask = Mod4Mask;
    m_numLockMask = Mod2Mask;
    XModifierKeymap *map = XGetModifierMapping(display());
    if (!map)
        return;
    unsigned int alt = 0, super = 0, numLock = 0;
    const KeyCode altL = XKeysymToKeycode(display(), XK_Alt_L);
    const KeyCode altR = XKeysymToKeycode(display(), XK_Alt_R);
    const KeyCode superL = XKeysymToKeycode(display(), XK_Super_L);
    const KeyCode superR = XKeysymToKeycode(display(), XK_Super_R);
    const KeyCode numLockKey = XKeysymToKeycode(display(), XK_Num_Lock);
    for (int mod = Mod1MapIndex; mod <= Mod5MapIndex; ++mod) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            // The map is one flat table with max_keypermod slots per modifier: with 4 slots, index
            // 6 (Mod4) covers entries 24 to 27.
            const KeyCode code = map->modifiermap[mod * map->max_keypermod + k];
            // Zero marks an unused slot. XKeysymToKeycode also returns 0 for a keysym no key
            // carries, so without this skip an empty slot would match a missing key.
            if (!code)
                continue;
            // Map indices and mask bits line up: Mod1MapIndex is 3 and 1 << 3 is Mod1Mask.
            const unsigned int mask = 1u << mod;
            if (!alt && (code == altL || code == altR))
                alt = mask;
            if (!super && (code == superL || code == superR))
                super = mask;
            if (!numLock && code == numLockKey)
                numLock = mask;
        }
    }
    XFreeModifiermap(map);
    if (alt)
        m_altMask = alt;
    if (super)
        m_superMask = super;
    if (numLock)
        m_numLockMask = numLock;
}

// Other Qt modifiers, such as the keypad one, are dropped. With Alt on Mod1, Ctrl+Alt gives 4 | 8
// = 12.
unsigned int X11GlobalKeyGrabber::xModifiers(Qt::KeyboardModifiers modifiers) const
{
    unsigned int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= ControlMask;
    if (modifiers & Qt::AltModifier)
        mask |= m_altMask;
    if (modifiers & Qt::MetaModifier)
        mask |= m_superMask;
    return mask;
}

bool X11GlobalKeyGrabber::grabKey(int keycode, unsigned int modifiers)
{
    // Held for the whole call: a connection lost halfway is seen by the caller afterwards.
    Display *d = display();
    // X matches a grab on the exact modifier state, so each lock state needs its own. For Ctrl (4)
    // with Num Lock on Mod2 (16) the masks are 4, 6, 20 and 22.
    const unsigned int locks[] = {0, LockMask, m_numLockMask, LockMask | m_numLockMask};
    X11ErrorTrap trap(d);
    for (unsigned int lock : locks)
        XGrabKey(d, keycode, modifiers | lock, m_root, False, GrabModeAsync, GrabModeAsync);
    // XGrabKey only queues a request, so a refusal is known only after this round trip.
    if (trap.sync())
        return true;
    // Another client holds at least one lock state: give back the ones we did get.
    for (unsigned int lock : locks)
        XUngrabKey(d, keycode, modifiers | lock, m_root);
    // Waits while the trap is still in place; a late error would otherwise reach the handler it
    // restores.
    trap.sync();
    return false;
}

void X11GlobalKeyGrabber::ungrabKey(int keycode, unsigned int modifiers)
{
    // Uses the current m_numLockMask, so it has to run before that mask is read anew, or two of
    // the four grabs would be missed.
    Display *d = display();
    const unsigned int locks[] = {0, LockMask, m_numLockMask, LockMask | m_numLockMask};
    X11ErrorTrap trap(d);
    for (unsigned int lock : locks)
        XUngrabKey(d, keycode, modifiers | lock, m_root);
    trap.sync();
}

std::optional<GlobalKeyGrabber::Handle> X11GlobalKeyGrabber::grab(quint32 id, QChar letter,
                                                                   Qt::KeyboardModifiers modifiers)
{
    if (!display() || !letter.isLetterOrNumber() || letter.unicode() > 0x7e)
        return std::nullopt;
    // Latin letters and digits have keysyms equal to their (lower-case) character codes.
    Registration r;
    r.id = id;
    r.qtModifiers = modifiers;
    // For example 'K' becomes 'k', 0x6b, which is XK_k.
    r.keysym = letter.toLower().unicode();
    r.modifiers = xModifiers(modifiers);
    r.keycode = XKeysymToKeycode(display(), r.keysym);
    if (!r.keycode || !grabKey(r.keycode, r.modifiers)) {
        return std::nullopt;
    }
    // Handles count up from 1 and are not reused after a release.
    r.handle = m_nextHandle++;
    m_registrations.append(r);
    // Events read while waiting for the server sit in Xlib's queue, not on the socket.
    QTimer::singleShot(0, this, &X11GlobalKeyGrabber::processEvents);
    return r.handle;
}

void X11GlobalKeyGrabber::release(Handle handle)
{
    for (qsizetype i = 0; i < m_registrations.size(); ++i) {
        if (m_registrations[i].handle != handle)
            continue;
        const Registration r = m_registrations.takeAt(i);
        if (display() && r.keycode)
            ungrabKey(r.keycode, r.modifiers);
        return;
    }
}

bool X11GlobalKeyGrabber::holdsKeycode(int keycode) const
{
    // A registration without a key also has keycode 0, so asking for 0 must not match it.
    return keycode && std::any_of(m_registrations.begin(), m_registrations.end(),
                                  [keycode](const Registration &r) { return r.keycode == keycode; });
}

void X11GlobalKeyGrabber::regrabAll()
{
    // The layout or the modifier keys changed: the letters may sit on other keys now.
    for (Registration &r : m_registrations) {
        // Everything is released in a first pass, with the old masks, so that no old grab is left
        // on a key or mask that a new one wants.
        if (r.keycode)
            ungrabKey(r.keycode, r.modifiers);
        r.keycode = 0;
        // The release of the old key would no longer match this registration, so a key held now
        // must not leave it marked as down.
        r.down = false;
    }
    readModifierMap();
    for (Registration &r : m_registrations) {
        r.modifiers = xModifiers(r.qtModifiers);
        const int keycode = XKeysymToKeycode(display(), r.keysym);
        // When this fails the registration stays with keycode 0 and gets another try at the next
        // mapping change.
        if (keycode && grabKey(keycode, r.modifiers))
            r.keycode = keycode;
    }
}

void X11GlobalKeyGrabber::processEvents()
{
    QList<quint32> presses;
    bool remap = false;
    while (display() && XPending(display()) > 0) {
        XEvent event;
        XNextEvent(display(), &event);
        if (event.type == MappingNotify) {
            // Xlib caches the keyboard mapping; without the refresh regrabAll would look letters
            // up in the old layout.
            XRefreshKeyboardMapping(&event.xmapping);
            // Only noted here, so that several notices in one batch cost a single regrab.
            remap = true;
            continue;
        }
        if (event.type != KeyPress && event.type != KeyRelease)
            continue;
        // With Num Lock on Mod2, Ctrl+Alt arrives as 28 and is compared as 12.
        const unsigned int state = event.xkey.state & ~(LockMask | m_numLockMask);
        for (Registration &r : m_registrations) {
            if (r.keycode != int(event.xkey.keycode))
                continue;
            // The modifiers may be let go first, so a release matches on the key alone.
            if (event.type == KeyRelease) {
                r.down = false;
            } else if (r.modifiers == state && !r.down) {
                r.down = true;
                presses.append(r.id);
            }
        }
    }
    if (m_link.isLost()) {
        m_registrations.clear();
        m_link.close();
        return;
    }
    if (remap)
        regrabAll();
    // Emitted after the loops, since a slot may call grab or release and so change
    // m_registrations.
    for (quint32 id : std::as_const(presses))
        emit pressed(id);
}
