#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "Widgets/Apps/AppUses.h"

// One row of KDE's activity manager database (~/.local/share/kactivitymanagerd/resources/
// database, SQLite) about a resource: from ResourceEvent, one opening with its start and end;
// from ResourceScoreCache, the time its score was last updated. Times are seconds since the
// epoch. Applications are the resources "applications:<desktop id>", whatever agent or activity
// recorded them.
struct KdeResourceRow
{
    enum class Table { event, scoreCache };
    Table table = Table::event;
    QByteArray resource;
    std::optional<qint64> start; // the event's start; the cache's lastUpdate
    std::optional<qint64> end;   // the event's end
};

namespace KdeActivityStats {

// The applications' records: each event row is one use; the last use is the latest time seen.
AppUses uses(const QList<KdeResourceRow> &rows);

// The application rows of the database, opened read-only (the activity manager keeps writing
// it); nothing when it cannot be read.
std::optional<QList<KdeResourceRow>> readRows(const QString &path);

} // namespace KdeActivityStats
