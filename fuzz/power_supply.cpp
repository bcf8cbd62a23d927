// /sys/class/power_supply/<name>/uevent.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/PowerSupply.h"

// Parses the input as the uevent text of one battery and aborts when its level leaves 0 to 100,
// its capacity leaves 0 to 1 or its cycle count is negative.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const PowerSupply battery{QStringLiteral("BAT0"), PowerSupplies::parseUevent(fuzzBytes(data, size))};
    (void)PowerSupplies::systemBattery({battery});
    (void)PowerSupplies::isCharging(battery);
    // A missing reading passes; the range binds only a present one.
    if (const auto level = PowerSupplies::level(battery); level && (*level < 0 || *level > 100))
        std::abort();
    if (const auto capacity = PowerSupplies::capacity(battery); capacity && (*capacity < 0 || *capacity > 1))
        std::abort();
    if (const auto cycles = PowerSupplies::cycleCount(battery); cycles && *cycles < 0)
        std::abort();
    return 0;
}
