// A settings file as a person may have edited it: the file reader with its typed forms.
#include <QJsonValue>

#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QVariantMap> values = UserDefaults::parseFile(fuzzBytes(data, size));
    if (!values)
        return 0;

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
