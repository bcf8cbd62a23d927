// Output of gsettings: the sound theme's name (`get`) and the notification keys (`list-keys`).
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/FocusHook.h"
#include "Platform/SoundPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const QString theme = CanberraSoundPlayer::themeFromGsettings(text);
    // A theme name is one folder name: never a path, never hidden.
    if (theme.contains(QLatin1Char('/')) || theme.startsWith(QLatin1Char('.')) || theme.contains(QLatin1Char(' ')))
        std::abort();
    (void)DesktopFocusHook::hasBannerKey(text);
    return 0;
}
