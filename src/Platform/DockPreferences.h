#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The desktop dock's own settings: whether it hides itself and along which screen edge it
// sits. Linux has no single dock; where the running desktop's dock cannot be read, it counts as
// a dock at the bottom that does not hide.
class DockPreferences
{
public:
    struct State
    {
        bool autoHide = false;
        QString orientation = QStringLiteral("bottom"); // "bottom", "left", "right" or "top"

        bool operator==(const State &) const = default;
    };
    using Callback = std::function<void(State)>;

    virtual ~DockPreferences() = default;

    // Whether this desktop has a dock we know how to read; without one every read gives the
    // default state and there is no point asking again.
    virtual bool hasSource() const = 0;
    // Reads the current settings without blocking. `done` runs once, on `context`'s thread,
    // possibly before read() returns; not at all once `context` is gone.
    virtual void read(QObject *context, Callback done) = 0;
    // Calls `changed` on `context`'s thread whenever the desktop announces a change of the
    // dock's settings, until the returned object (a child of `context`) is deleted. Nothing where
    // the desktop announces none.
    virtual QObject *watch(QObject *context, std::function<void()> changed)
    {
        (void)context;
        (void)changed;
        return nullptr;
    }

    // The reader for the running desktop.
    static std::unique_ptr<DockPreferences> createDefault();
};
