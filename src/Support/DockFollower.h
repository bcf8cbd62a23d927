#pragma once

#include "Enums.h"
#include "Platform/DockPreferences.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

class Preferences;
class QTimer;

// Moves the bar to the bottom edge of the screen while the desktop's dock, sitting at the
// bottom, hides itself, and back to where it was once the dock stops hiding. Only changes of
// the dock's hiding seen while running count: a dock that already hides at start, or when
// following is turned on, moves nothing until it changes again.
class DockFollower : public QObject
{
    Q_OBJECT
public:
    // The user defaults key holding the placement the bar had before it went to the bottom edge.
    static inline const QString previousPlacementKey = QStringLiteral("placementBeforeDockHid");
    static constexpr std::chrono::milliseconds defaultInterval{3000};

    static DockFollower &shared();

    DockFollower(Preferences &prefs, std::unique_ptr<DockPreferences> dock,
                 std::chrono::milliseconds interval = defaultInterval, QObject *parent = nullptr);
    ~DockFollower() override;

    // Checks the dock at once and then at every interval. Without any dock to read on this
    // desktop, the one check is all.
    void start();
    // One poll step. A read still under way makes it do nothing.
    void check();

    // From the last reading of the dock; a dock not read yet sits at the bottom.
    bool dockIsAtBottom() const;
    // Stores a placement under previousPlacementKey; nothing removes the key.
    void setPreviousPlacement(std::optional<DockPlacement> placement);

    std::optional<bool> lastAutoHide() const { return m_lastAutoHide; }
    bool isPolling() const { return m_timer != nullptr; }

private:
    void apply(const DockPreferences::State &state);

    QTimer *m_timer = nullptr;
    std::optional<bool> m_lastAutoHide;

    Preferences &m_prefs;
    std::unique_ptr<DockPreferences> m_dock;
    std::chrono::milliseconds m_interval;
    DockPreferences::State m_lastState;
    bool m_reading = false;
};
