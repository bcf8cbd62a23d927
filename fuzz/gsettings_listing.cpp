// The dock's settings as `gsettings list-recursively` prints them.
#include "FuzzSupport.h"
#include "Platform/GnomeDockPreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)GnomeDockPreferences::parse(QString::fromUtf8(fuzzBytes(data, size)));
    return 0;
}
