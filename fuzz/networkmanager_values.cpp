// NetworkManager's values as the VPN service reads them: a connection's settings
// ({section: {key: typed value}}) and an active connection's properties ({key: typed value}).
#include <cstdlib>

#include "FuzzSupport.h"
#include "TypedJson.h"
#include "Widgets/VPN/NetworkManagerValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 2);
    NetworkManagerValues::Settings settings;
    const QJsonObject sections = QJsonDocument::fromJson(fields[0]).object();
    for (auto it = sections.begin(); it != sections.end(); ++it)
        settings.insert(it.key(), typedMap(it.value().toObject()));
    if (const auto entry = NetworkManagerValues::vpnEntry(settings)) {
        if (entry->uuid.isEmpty() || entry->name.isEmpty())
            std::abort();
    }
    const QVariantMap properties = typedMap(QJsonDocument::fromJson(fields[1]).object());
    if (const auto active = NetworkManagerValues::active(properties)) {
        const QString word = NetworkManagerValues::statusWord(active->state);
        if (word.isEmpty())
            std::abort();
    }
    return 0;
}
