// The desktop entry of the default music player, as another program installed it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Audio/AppVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto player = AppVolumes::readDesktopEntry(fuzzBytes(data, size));
    // The program is matched against stream binaries by its file name only.
    if (player && player->program.contains(QLatin1Char('/')))
        std::abort();
    return 0;
}
