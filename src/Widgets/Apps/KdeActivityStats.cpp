/*
 * Turns KDE's activity database into one use record per desktop id, in two steps. readRows copies
 * the matching rows of both tables into a single list, and uses folds that list together without
 * touching the database. The table field carried by each row decides whether it counts as a use or
 * merely dates one.
 */
#include "Widgets/Apps/KdeActivityStats.h"

#include <algorithm>
#include <limits>

#include "Platform/ReadOnlySqlite.h"

namespace KdeActivityStats {

namespace {

constexpr QByteArrayView kScheme = "applications:";

// Appends the rows of one query; false when it fails (a table missing in an older schema).
bool readInto(const ReadOnlySqlite::Database &db, const char *sql, KdeResourceRow::Table table,
              QList<KdeResourceRow> &rows)
{
    return ReadOnlySqlite::forEachRow(db, sql, [&](const ReadOnlySqlite::Row &found) {
        KdeResourceRow row;
        row.table = table;
        // Columns are read by position, so a query passed here must select the resource, the start
        // and the end in that order.
        row.resource = found.bytes(0);
        row.start = found.integer(1);
        row.end = found.integer(2);
        rows.append(row);
    });
}

} // namespace

AppUses uses(const QList<KdeResourceRow> &rows)
{
    AppUses out;
    for (const KdeResourceRow &row : rows) {
        if (!row.resource.startsWith(kScheme))
            continue;
        // The prefix is cut off as bytes before decoding: "applications:org.kde.kate.desktop"
        // leaves "org.kde.kate.desktop".
        QString id = QString::fromUtf8(QByteArrayView(row.resource).sliced(kScheme.size()));
        if (id.isEmpty() || id.contains(QLatin1Char('/')))
            continue;
        // Older launchers recorded the bare service name.
        if (!id.endsWith(QLatin1String(".desktop")))
            id += QLatin1String(".desktop");
        AppUse use;
        if (row.table == KdeResourceRow::Table::event) {
            // The count so far is read back from the result and raised by one, so add receives a
            // new total, not an increment. At the largest qint64 it stays put instead of
            // overflowing.
            const qint64 before = out.value(id).count.value_or(0);
            use.count = before == std::numeric_limits<qint64>::max() ? before : before + 1;
        }
        // A missing time counts as 0, so a row with a start of 1700000000 and no end is dated by
        // its start.
        const qint64 latest = std::max(row.start.value_or(0), row.end.value_or(0));
        use.lastUsed = AppUsesMerge::fromEpochSeconds(latest);
        AppUsesMerge::add(out, id, use);
    }
    return out;
}

std::optional<QList<KdeResourceRow>> readRows(const QString &path)
{
    // The activity manager keeps writing it.
    const ReadOnlySqlite::Database db = ReadOnlySqlite::open(path);
    if (!db)
        return std::nullopt;

    QList<KdeResourceRow> rows;
    const bool events = readInto(db,
                                 "SELECT targettedResource, start, end FROM ResourceEvent"
                                 " WHERE targettedResource LIKE 'applications:%'",
                                 KdeResourceRow::Table::event, rows);
    const bool scores = readInto(db,
                                 "SELECT targettedResource, lastUpdate, NULL FROM ResourceScoreCache"
                                 " WHERE targettedResource LIKE 'applications:%'",
                                 KdeResourceRow::Table::scoreCache, rows);
    // One readable table is enough. An empty list therefore means that a query worked but found no
    // applications, while nullopt means both failed.
    if (!events && !scores)
        return std::nullopt;
    return rows;
}

} // namespace KdeActivityStats
