// The settings store loading every setting from a hand-edited settings file: enumerations,
// sizes and points, record lists, profiles. Slower than the other targets, since each input
// builds the whole store.
#include <QMetaProperty>

#include "FuzzSupport.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QVariantMap> values = UserDefaults::parseFile(fuzzBytes(data, size));
    if (!values)
        return 0;
    static const std::unique_ptr<UserDefaults> defaults = UserDefaults::makeDetached(QStringLiteral("fuzz"));
    defaults->replaceValues(*values);
    Preferences preferences(*defaults);
    const QMetaObject *meta = preferences.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        (void)meta->property(i).read(&preferences);
    return 0;
}
