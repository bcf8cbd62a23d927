// The URL, location or notes of an invitation: text from whoever sent it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/UrlOpener.h"
#include "Widgets/Calendar/MeetingLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const std::optional<QUrl> link = MeetingLink::findIn(text);
    // Only a web link with a host is ever offered to open.
    if (link && !UrlOpener::isWebLink(*link))
        std::abort();
    MeetingLink::serviceName(link.value_or(QUrl(text)));
    return 0;
}
