// The Bluetooth daemon's objects: {path: {interface: {property: typed value}}}.
#include <cstdlib>

#include "FuzzSupport.h"
#include "TypedJson.h"
#include "Widgets/Devices/AccessoryBatteries.h"

// Rebuilds the nested object map from JSON and aborts when a battery reading or the headphone
// choice breaks its rules. Bytes that are not a JSON object give an empty map, which both
// functions must also accept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject root = QJsonDocument::fromJson(fuzzBytes(data, size)).object();
    BlueZ::Objects objects;
    for (auto path = root.begin(); path != root.end(); ++path) {
        const QJsonObject interfaces = path.value().toObject();
        // A path without interfaces adds no entry, since the map is only written in here.
        for (auto i = interfaces.begin(); i != interfaces.end(); ++i)
            objects[path.key()][i.key()] = typedMap(i.value().toObject());
    }
    for (const DeviceBattery &reading : AccessoryBatteries::fromBlueZ(objects, QDateTime::currentDateTime())) {
        if (reading.level < 0 || reading.level > 100 || reading.name.isEmpty() || reading.isCharging)
            std::abort();
    }
    if (const auto choice = AccessoryBatteries::chooseHeadphones(objects); choice && !objects.contains(choice->path))
        std::abort();
    return 0;
}
