// One UPower device's properties: {property: typed value}.
#include <cstdlib>

#include "FuzzSupport.h"
#include "TypedJson.h"
#include "Widgets/Devices/AccessoryBatteries.h"

// Turns the input into typed device properties and aborts when the battery reading made from them
// has a level outside 0 to 100 or an empty name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QVariantMap properties = typedMap(QJsonDocument::fromJson(fuzzBytes(data, size)).object());
    if (const auto reading = AccessoryBatteries::fromUPower(properties, QDateTime::currentDateTime())) {
        if (reading->level < 0 || reading->level > 100 || reading->name.isEmpty())
            std::abort();
    }
    return 0;
}
