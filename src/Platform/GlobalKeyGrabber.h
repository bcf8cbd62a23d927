#pragma once

#include <QChar>
#include <QString>
#include <QObject>

#include <memory>
#include <optional>

// System-wide key combinations: a letter with modifiers that reaches us whichever window has
// the keyboard. The letter is matched on the user's keyboard layout, and Caps Lock and Num Lock
// do not matter.
class GlobalKeyGrabber : public QObject
{
    Q_OBJECT
public:
    using Handle = quint64;

    // How the keys reach us, if at all.
    enum class Route {
        Unknown, // still asking the desktop
        None,    // no way to grab keys here
        X11,     // key grabs on an X11 display
        Portal,  // the desktop's global shortcuts portal
    };

    // What the desktop made of the keys, where it decides (the portal may ask the user).
    enum class Answer {
        Pending,   // not asked yet, or no answer yet
        Granted,   // the keys are set
        Cancelled, // the user cancelled or refused the desktop's dialog
        Failed,    // refused otherwise, or no answer in time
    };

    using QObject::QObject;
    ~GlobalKeyGrabber() override = default;

    // Claims the combination and reports its presses under `id`. Nothing when it cannot be
    // had: another program holds it, the layout has no such letter, or the desktop offers no
    // way to grab keys.
    virtual std::optional<Handle> grab(quint32 id, QChar letter, Qt::KeyboardModifiers modifiers) = 0;
    // Gives a claimed combination back; unknown handles are ignored.
    virtual void release(Handle handle) = 0;
    // What the combination of a later grab() under `id` does, for desktops that show it: a name
    // that stays the same from run to run and a text for people.
    virtual void describe(quint32 id, const QString &name, const QString &description)
    {
        Q_UNUSED(id) Q_UNUSED(name) Q_UNUSED(description)
    }
    virtual Route route() const { return Route::None; }
    // Grabs that the desktop takes or refuses at once have nothing to wait for.
    virtual Answer answer() const { return Answer::Granted; }

    // The desktop's grabber: the shortcuts portal on a Wayland session (grabs on its XWayland
    // display would only hear keys typed into other X11 windows), key grabs on an X11 session,
    // otherwise one that grabs nothing.
    static std::unique_ptr<GlobalKeyGrabber> createDefault();

signals:
    // The route changed (the portal answered or turned out absent): earlier grabs may be void.
    void routeChanged();
    // answer() changed. The grabs stand either way: nothing needs claiming again.
    void answerChanged();
    // Once per press (held keys do not repeat), on the thread the grabber lives on.
    void pressed(quint32 id);
};
