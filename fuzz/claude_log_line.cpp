// One line of a Claude Code session log.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/AIUsage/LocalAILogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto reply = LocalAILogs::claudeReply(fuzzBytes(data, size))) {
        if (!reply->date.isValid())
            std::abort();
        // A reply's card must be made whatever its moment and count.
        LocalAILogs::Context context;
        context.zone = QTimeZone::utc();
        (void)LocalAILogs::claudeCard({{reply->date, reply->tokens}}, reply->date.addSecs(60), context);
    }
    return 0;
}
