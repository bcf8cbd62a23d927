/*
 * Opens a SQLite file for reading and runs one query at a time over it. open() gives an owning
 * handle, forEachRow() compiles and steps the statement, and Row reads columns of the row the
 * statement stands on. Database and statement are both held by owners that free them on every way
 * out.
 */
#include "Platform/ReadOnlySqlite.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace ReadOnlySqlite {

namespace {

struct FinishStatement
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

} // namespace

void CloseDatabase::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

Database open(const QString &path)
{
    sqlite3 *raw = nullptr;
    // The lock a read takes lasts only for the one statement.
    const int opened = sqlite3_open_v2(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that one must be closed too.
    Database db(raw);
    if (opened != SQLITE_OK)
        return nullptr;
    // While the owner commits, wait a little rather than fail; the next look tries again.
    sqlite3_busy_timeout(db.get(), 250);
    return db;
}

QByteArray Row::bytes(int column) const
{
    // A null pointer means NULL or a zero-length blob; both give an empty array.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return QByteArray(data, data ? sqlite3_column_bytes(m_statement, column) : 0);
}

std::optional<qint64> Row::integer(int column) const
{
    // Checked first, because sqlite3_column_int64 would turn NULL into 0 and text such as "12abc"
    // into 12.
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int64(m_statement, column);
}

bool forEachRow(const Database &db, const char *sql, const std::function<void(const Row &)> &row)
{
    if (!db)
        return false;
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    const Statement statement(raw);
    for (;;) {
        const int step = sqlite3_step(statement.get());
        if (step == SQLITE_DONE)
            return true;
        if (step != SQLITE_ROW)
            return false;
        row(Row(statement.get()));
    }
}

} // namespace ReadOnlySqlite
