/*
 * Keeps the set of entries that have a window, and the newest window of each, by rebuilding both
 * from the window list whenever the clients or the resolver change. Lookups by path read these two
 * members and never walk the windows.
 */
#include "Widgets/Apps/RunningAppsTracker.h"

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/DesktopWindows.h"
#include "Platform/WindowAppResolver.h"

RunningAppsTracker &RunningAppsTracker::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static RunningAppsTracker *instance = new RunningAppsTracker(&DesktopWindows::shared(), &WindowAppResolver::shared());
    return *instance;
}

RunningAppsTracker::RunningAppsTracker(DesktopWindows *windows, WindowAppResolver *resolver, QObject *parent)
    : QObject(parent)
    , m_windows(windows)
    , m_resolver(resolver)
{
    connect(windows, &DesktopWindows::clientsChanged, this, &RunningAppsTracker::update);
    connect(resolver, &WindowAppResolver::changed, this, &RunningAppsTracker::update);
    // Fills both members from the windows already open, without waiting for a first signal.
    update();
}

void RunningAppsTracker::update()
{
    QSet<QString> running;
    QHash<QString, quint64> newest;
    // The client list is oldest first, so the last window of an application is its newest.
    for (const DesktopWindow &window : m_windows->clients()) {
        const QString entry = m_resolver->entryFor(window);
        if (entry.isEmpty())
            continue;
        running.insert(entry);
        // A later insert replaces the earlier one: windows 5 and then 9 of one entry leave 9.
        newest.insert(entry, window.id);
    }
    // Stored before the early return, because a second window of a running application changes its
    // newest window but not the set.
    m_newest = newest;
    if (running == m_running)
        return;
    m_running = running;
    emit runningPathsChanged();
}

bool RunningAppsTracker::isRunning(const QString &path) const
{
    // The path is brought to its identity first, since the keys are identities and a differently
    // written path would miss.
    return m_running.contains(DesktopEntryCatalogue::identity(path));
}

std::optional<quint64> RunningAppsTracker::newestWindow(const QString &path) const
{
    const auto it = m_newest.constFind(DesktopEntryCatalogue::identity(path));
    return it == m_newest.constEnd() ? std::nullopt : std::optional<quint64>(*it);
}
