// What `xdg-mime query default <type>` prints: the desktop entry to start.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/DesktopApps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString id = XdgDesktopApps::desktopId(fuzzBytes(data, size));
    // Whatever comes back is started as one argument: it must never read as an option or a path.
    if (!id.isEmpty() && (id.startsWith(QLatin1Char('-')) || id.contains(QLatin1Char('/'))))
        std::abort();
    return 0;
}
