// What the desktop answers the quick toggles: the portal's color-scheme value (variants in
// variants, as the bus carries it) and xfconf-query's icon style.
#include <QDBusVariant>

#include "FuzzSupport.h"
#include "Platform/AppearancePortal.h"
#include "Platform/XfceDesktopIcons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    (void)XfceDesktopIcons::hiddenFrom(QString::fromUtf8(bytes));
    // The first byte picks how deep the value is wrapped and what it holds.
    const uchar shape = bytes.isEmpty() ? 0 : uchar(bytes[0]);
    QVariant value;
    switch (shape % 4) {
    case 0: value = QVariant::fromValue(uint(bytes.size() > 1 ? uchar(bytes[1]) : 0)); break;
    case 1: value = QString::fromUtf8(bytes.mid(1)); break;
    case 2: value = int(shape); break;
    default: value = bytes.mid(1); break;
    }
    for (int depth = 0; depth < (shape >> 4); ++depth)
        value = QVariant::fromValue(QDBusVariant(value));
    (void)AppearancePortal::isDark(value);
    return 0;
}
