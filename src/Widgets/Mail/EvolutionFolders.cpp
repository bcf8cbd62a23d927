#include "Widgets/Mail/EvolutionFolders.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

#include "Platform/ReadOnlySqlite.h"

namespace EvolutionFolders {

namespace {

void addCapped(std::optional<qint64> &total, qint64 count)
{
    const qint64 sum = total.value_or(0);
    total = sum > std::numeric_limits<qint64>::max() - count ? std::numeric_limits<qint64>::max() : sum + count;
}

} // namespace

std::optional<qint64> inboxUnread(const QList<EvolutionFolderRow> &rows)
{
    std::optional<qint64> total;
    for (const EvolutionFolderRow &row : rows) {
        if (row.name.compare("INBOX", Qt::CaseInsensitive) != 0 || !row.unread || *row.unread < 0)
            continue;
        addCapped(total, *row.unread);
    }
    return total;
}

QStringList databases(const QString &cacheHome, const QString &dataHome)
{
    QStringList found;
    const QString accounts = cacheHome + QLatin1String("/evolution/mail");
    for (const QString &account : QDir(accounts).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = accounts + QLatin1Char('/') + account + QLatin1String("/folders.db");
        if (QFileInfo(path).isFile())
            found.append(path);
    }
    const QString local = dataHome + QLatin1String("/evolution/mail/local/folders.db");
    if (QFileInfo(local).isFile())
        found.append(local);
    return found;
}

std::optional<QList<EvolutionFolderRow>> readInboxRows(const QString &path)
{
    // Evolution's own, and Evolution may be writing it.
    const ReadOnlySqlite::Database db = ReadOnlySqlite::open(path);
    if (!db)
        return std::nullopt;
    // An account may hold thousands of folders: only the inbox rows are read. NOCASE folds
    // ASCII only, as the byte comparison after it does.
    QList<EvolutionFolderRow> rows;
    const bool read = ReadOnlySqlite::forEachRow(
        db, "SELECT folder_name, unread_count FROM folders WHERE folder_name = 'INBOX' COLLATE NOCASE",
        [&](const ReadOnlySqlite::Row &found) { rows.append({found.bytes(0), found.integer(1)}); });
    if (!read)
        return std::nullopt;
    return rows;
}

std::optional<qint64> countUnread(const QStringList &databases)
{
    std::optional<qint64> total;
    for (const QString &path : databases) {
        if (const auto rows = readInboxRows(path)) {
            if (const auto count = inboxUnread(*rows))
                addCapped(total, *count);
        }
    }
    return total;
}

} // namespace EvolutionFolders
