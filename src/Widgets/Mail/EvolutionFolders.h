#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One row of the folders table of Evolution's folder summaries (folders.db): the folder's full
// name and its unread_count, when that is an integer.
struct EvolutionFolderRow
{
    QByteArray name;
    std::optional<qint64> unread;
    bool operator==(const EvolutionFolderRow &) const = default;
};

// Evolution keeps, per account, a summary of every folder it has seen in a SQLite database:
// <cache>/evolution/mail/<account>/folders.db for the accounts on servers, and
// <data>/evolution/mail/local/folders.db for the local folders. Its folders table has had the
// columns folder_name and unread_count in every version; the inbox is the top-level folder
// named INBOX (in any case).
namespace EvolutionFolders {

// The unread messages of the inbox rows, summed; nothing when there is no inbox row with a
// count. Negative counts are not counts.
std::optional<qint64> inboxUnread(const QList<EvolutionFolderRow> &rows);

// The summary databases that exist.
QStringList databases(const QString &cacheHome, const QString &dataHome);
// The inbox rows of one database, opened read-only (it is Evolution's, and Evolution may be
// writing it); nothing when it cannot be read (corrupt, empty, or locked past a short wait).
std::optional<QList<EvolutionFolderRow>> readInboxRows(const QString &path);
// The inbox count over every database; nothing when none has one.
std::optional<qint64> countUnread(const QStringList &databases);

} // namespace EvolutionFolders
