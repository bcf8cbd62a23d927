/*
 * Folds usage records from several sources into one per desktop id, field by field, so the count
 * and the last use of a result may come from different sources.
 */
#include "Widgets/Apps/AppUses.h"

#include <QTimeZone>

#include <algorithm>

namespace AppUsesMerge {

void add(AppUses &into, const QString &desktopId, const AppUse &use)
{
    AppUse &known = into[desktopId];
    // With 3 known, a 5 raises the count to 5 and a 2 leaves it; a negative count is skipped,
    // though the id still gets its entry.
    if (use.count && *use.count >= 0)
        known.count = std::max(known.count.value_or(0), *use.count);
    if (use.lastUsed && use.lastUsed->isValid() && (!known.lastUsed || *known.lastUsed < *use.lastUsed))
        known.lastUsed = use.lastUsed;
}

AppUses merged(const QList<AppUses> &sources)
{
    AppUses out;
    for (const AppUses &source : sources) {
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            add(out, it.key(), it.value());
    }
    return out;
}

std::optional<QDateTime> fromEpochSeconds(qint64 seconds)
{
    // Zero is what the shells write for "never seen"; past year 9999 QDateTime gives up.
    constexpr qint64 latest = 253402300799;
    if (seconds <= 0 || seconds > latest)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

} // namespace AppUsesMerge
