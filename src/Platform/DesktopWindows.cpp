/*
 * Hands out the window source that the whole process shares: the override when one is set,
 * otherwise a merged X11 and Wayland source, built on the first call that finds no override.
 */
#include "Platform/DesktopWindows.h"

#include "Platform/MergedDesktopWindows.h"
#include "Platform/WaylandDesktopWindows.h"
#include "Platform/X11DesktopWindows.h"

#include <utility>

namespace {

DesktopWindows *g_override = nullptr;

} // namespace

DesktopWindows &DesktopWindows::shared()
{
    if (g_override)
        return *g_override;
    // Lives for the process; reachable, so never reported as a leak.
    static MergedDesktopWindows *real = new MergedDesktopWindows(
        new X11DesktopWindows, new WaylandDesktopWindows, MergedDesktopWindows::isWaylandSession());
    return *real;
}

DesktopWindows *DesktopWindows::setShared(DesktopWindows *windows)
{
    return std::exchange(g_override, windows);
}
