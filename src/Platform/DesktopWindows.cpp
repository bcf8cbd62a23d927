#include "Platform/DesktopWindows.h"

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
    static X11DesktopWindows *real = new X11DesktopWindows;
    return *real;
}

DesktopWindows *DesktopWindows::setShared(DesktopWindows *windows)
{
    return std::exchange(g_override, windows);
}
