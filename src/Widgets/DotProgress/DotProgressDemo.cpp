#include "Widgets/DotProgress/DotProgressDemo.h"

namespace Demo {

std::optional<QDateTime> birthday()
{
    static const std::optional<QDateTime> date = []() -> std::optional<QDateTime> {
        // Both components applied in one step, as a calendar adds them.
        const QDateTime d = firstUse().addMonths(-(32 * 12 + 4));
        return d.isValid() ? std::optional(d) : std::nullopt;
    }();
    return date;
}

} // namespace Demo
