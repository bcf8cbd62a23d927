#include "Platform/ReadOnlySqlite.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace ReadOnlySqlite {

void CloseDatabase::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

void FinishStatement::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

Database open(const QString &path)
{
    sqlite3 *raw = nullptr;
    // The lock a read takes lasts only for the one statement.
    const int opened = sqlite3_open_v2(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK)
        return nullptr;
    // While the owner commits, wait a little rather than fail; the next look tries again.
    sqlite3_busy_timeout(db.get(), 250);
    return db;
}

Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *raw = nullptr;
    Statement statement;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) == SQLITE_OK)
        statement.reset(raw);
    else
        sqlite3_finalize(raw);
    return statement;
}

} // namespace ReadOnlySqlite
