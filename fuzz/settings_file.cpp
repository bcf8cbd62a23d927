// A settings file as a person may have edited it: the file reader with its typed forms.
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/SettingsFiles.h"
#include "Platform/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    bool dropped = false;
    const std::optional<QVariantMap> values = SettingsFiles::parse(bytes, &dropped);
    if (!values)
        return 0;

    // A file read without loss keeps every key; one with a loss says so (and is kept aside).
    const qsizetype keys = QJsonDocument::fromJson(bytes.toByteArray()).object().size();
    if (!dropped && values->size() != keys)
        std::abort();

    // Whatever was read keeps its type through a write and a read.
    for (auto it = values->cbegin(); it != values->cend(); ++it) {
        if (!UserDefaults::isStorable(it.value()))
            std::abort();
        const QJsonValue written = UserDefaults::encode(it.value());
        if (UserDefaults::encode(UserDefaults::decode(written)) != written)
            std::abort();
    }
    return 0;
}
