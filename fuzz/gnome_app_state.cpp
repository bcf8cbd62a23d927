// GNOME Shell's application state as another program wrote it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Apps/GnomeAppState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AppUses uses = GnomeAppState::parse(fuzzBytes(data, size));
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        // Counts are never negative and a last use is always a real time.
        if (it.key().isEmpty() || (it->count && *it->count < 0) || (it->lastUsed && !it->lastUsed->isValid()))
            std::abort();
    }
    return 0;
}
