#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// Another program's SQLite database, opened so that nothing is ever written and a running
// owner is never locked out. Callers see rows and typed columns, never the library itself.
namespace ReadOnlySqlite {

struct CloseDatabase
{
    void operator()(sqlite3 *db) const;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Read-only, without a shared cache, waiting a little while the owner commits; null when the
// file cannot be opened (a missing file is never created).
Database open(const QString &path);

// The row a query stands on, valid only inside the call that hands it over.
class Row
{
public:
    explicit Row(sqlite3_stmt *statement) : m_statement(statement) {}
    // The column's bytes as stored, whatever its type (text and blobs alike); empty for NULL.
    QByteArray bytes(int column) const;
    // The column's value when it holds an integer; nothing for any other type.
    std::optional<qint64> integer(int column) const;

private:
    sqlite3_stmt *m_statement;
};

// Runs `sql` and hands each row to `row`, in order. False when the query does not compile (a
// table or column this version lacks) or a step fails (the owner held its lock past the wait,
// a damaged page): the rows handed over until then are not the whole answer.
bool forEachRow(const Database &db, const char *sql, const std::function<void(const Row &)> &row);

} // namespace ReadOnlySqlite
