// What `notmuch count` prints.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Mail/NotmuchCount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray output = fuzzBytes(data, size);
    if (const auto count = NotmuchCount::parse(output)) {
        // A count is a plain number, whatever blanks were around it.
        if (*count < 0 || output.trimmed().toLongLong() != *count)
            std::abort();
    }
    return 0;
}
