// One line of a Codex session log, and the cards of its rate-limit windows.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/AIUsage/LocalAILogs.h"

// Parses one line and turns its rate-limit windows into cards, aborting on a window outside a
// limits line or on a card without a finite fraction.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const LocalAILogs::CodexLine line = LocalAILogs::codexLine(fuzzBytes(data, size));
    if (line.kind != LocalAILogs::CodexLine::Limits && (line.primary || line.secondary))
        std::abort();
    LocalAILogs::Context context;
    context.zone = QTimeZone::utc();
    // A fixed moment lets a failing input fail again on replay, whatever the time of day.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1773144000, QTimeZone::utc());
    for (const auto &window : {line.primary, line.secondary}) {
        if (!window)
            continue;
        if (const auto card = LocalAILogs::card(*window, now, context)) {
            if (!card->fraction || !std::isfinite(*card->fraction))
                std::abort();
        }
    }
    return 0;
}
