#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Another program's SQLite database, opened so that nothing is ever written and a running
// owner is never locked out.
namespace ReadOnlySqlite {

struct CloseDatabase
{
    void operator()(sqlite3 *db) const;
};
struct FinishStatement
{
    void operator()(sqlite3_stmt *statement) const;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

// Read-only, without a shared cache, waiting a little while the owner commits; null when the
// file cannot be opened (a missing file is never created).
Database open(const QString &path);
// Null when the statement does not compile (a table or column this version lacks).
Statement prepare(sqlite3 *db, const char *sql);

} // namespace ReadOnlySqlite
