#include "Widgets/Apps/KdeActivityStats.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "Platform/ReadOnlySqlite.h"

namespace KdeActivityStats {

namespace {

constexpr QByteArrayView kScheme = "applications:";

std::optional<qint64> integerColumn(sqlite3_stmt *statement, int column)
{
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int64(statement, column);
}

// Appends the rows of one query; false when it fails (a table missing in an older schema).
bool readInto(sqlite3 *db, const char *sql, KdeResourceRow::Table table, QList<KdeResourceRow> &rows)
{
    const ReadOnlySqlite::Statement statement = ReadOnlySqlite::prepare(db, sql);
    if (!statement)
        return false;
    for (;;) {
        const int step = sqlite3_step(statement.get());
        if (step == SQLITE_DONE)
            return true;
        if (step != SQLITE_ROW)
            return false;
        KdeResourceRow row;
        row.table = table;
        const auto *resource = static_cast<const char *>(sqlite3_column_blob(statement.get(), 0));
        row.resource = QByteArray(resource, resource ? sqlite3_column_bytes(statement.get(), 0) : 0);
        row.start = integerColumn(statement.get(), 1);
        row.end = integerColumn(statement.get(), 2);
        rows.append(row);
    }
}

} // namespace

AppUses uses(const QList<KdeResourceRow> &rows)
{
    AppUses out;
    for (const KdeResourceRow &row : rows) {
        if (!row.resource.startsWith(kScheme))
            continue;
        QString id = QString::fromUtf8(QByteArrayView(row.resource).sliced(kScheme.size()));
        if (id.isEmpty() || id.contains(QLatin1Char('/')))
            continue;
        // Older launchers recorded the bare service name.
        if (!id.endsWith(QLatin1String(".desktop")))
            id += QLatin1String(".desktop");
        AppUse use;
        if (row.table == KdeResourceRow::Table::event) {
            const qint64 before = out.value(id).count.value_or(0);
            use.count = before == std::numeric_limits<qint64>::max() ? before : before + 1;
        }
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
    const bool events = readInto(db.get(),
                                 "SELECT targettedResource, start, end FROM ResourceEvent"
                                 " WHERE targettedResource LIKE 'applications:%'",
                                 KdeResourceRow::Table::event, rows);
    const bool scores = readInto(db.get(),
                                 "SELECT targettedResource, lastUpdate, NULL FROM ResourceScoreCache"
                                 " WHERE targettedResource LIKE 'applications:%'",
                                 KdeResourceRow::Table::scoreCache, rows);
    if (!events && !scores)
        return std::nullopt;
    return rows;
}

} // namespace KdeActivityStats
