#pragma once

#include <QChar>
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

    using QObject::QObject;
    ~GlobalKeyGrabber() override = default;

    // Claims the combination and reports its presses under `id`. Nothing when it cannot be
    // had: another program holds it, the layout has no such letter, or the desktop offers no
    // way to grab keys.
    virtual std::optional<Handle> grab(quint32 id, QChar letter, Qt::KeyboardModifiers modifiers) = 0;
    // Gives a claimed combination back; unknown handles are ignored.
    virtual void release(Handle handle) = 0;

    // The desktop's grabber: key grabs on an X11 session, otherwise one that grabs nothing.
    static std::unique_ptr<GlobalKeyGrabber> createDefault();

signals:
    // Once per press (held keys do not repeat), on the thread the grabber lives on.
    void pressed(quint32 id);
};
