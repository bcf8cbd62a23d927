#pragma once

#include "Enums.h"
#include "Platform/DockPreferences.h"

#include <QObject>

#include <memory>
#include <optional>

class Preferences;

// Moves the bar to the bottom edge of the screen while the desktop's dock, sitting at the
// bottom, hides itself, and back to where it was once the dock stops hiding. Only changes of
// the dock's hiding seen while running count: a dock that already hides at start, or when
// following is turned on, moves nothing until it changes again. The dock is followed through
// the desktop's change announcements, and only while following is on.
class DockFollower : public QObject
{
    Q_OBJECT
public:
    static DockFollower &shared();

    DockFollower(Preferences &prefs, std::unique_ptr<DockPreferences> dock, QObject *parent = nullptr);
    ~DockFollower() override;

    // From now on, while following is on: checks the dock at once and again on each change the
    // desktop announces. Without any dock to read on this desktop, the one check is all.
    void start();
    // One reading of the dock. A read still under way makes it do nothing.
    void check();

    // From the last reading of the dock; a dock not read yet sits at the bottom.
    bool dockIsAtBottom() const;

    std::optional<bool> lastAutoHide() const { return m_lastAutoHide; }
    // Whether this desktop has a dock to follow at all.
    bool hasDock() const { return m_dock->hasSource(); }
    // Whether the desktop's announcements are being heard.
    bool isFollowing() const { return m_watch != nullptr; }

private:
    void follow();
    void apply(const DockPreferences::State &state);

    QObject *m_watch = nullptr;
    std::optional<bool> m_lastAutoHide;

    Preferences &m_prefs;
    std::unique_ptr<DockPreferences> m_dock;
    bool m_started = false;
    DockPreferences::State m_lastState;
    bool m_reading = false;
};
