#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// What the desktop recorded of one application's use.
struct AppUse
{
    std::optional<qint64> count;       // how often it was used; never negative
    std::optional<QDateTime> lastUsed; // valid when present

    bool operator==(const AppUse &) const = default;
};

// The desktop's records by desktop id ("org.gnome.Calculator.desktop").
using AppUses = QHash<QString, AppUse>;

namespace AppUsesMerge {

// One record per desktop id over every source. Where sources overlap the count is the largest,
// not the sum: they see the same launches from different sides (the shell's focus score and the
// file a launch opened), so adding them would count one use twice. The last use is the latest.
AppUses merged(const QList<AppUses> &sources);

// Adds one record into `into` by the same rule.
void add(AppUses &into, const QString &desktopId, const AppUse &use);

// A time in seconds since the epoch as a last use; nothing for zero, negative or absurd values.
std::optional<QDateTime> fromEpochSeconds(qint64 seconds);

} // namespace AppUsesMerge
