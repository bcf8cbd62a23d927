#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Unread mail in a Maildir: everything delivered to new/, and the messages in cur/ whose info
// (what follows ":2,") carries no S (seen) flag. Names starting with a dot are not messages.
namespace MaildirMailbox {

// Whether a file name in cur/ is an unread message.
bool unreadInCur(QByteArrayView name);
// The unread count of one mailbox from the file names in its new/ and cur/ folders.
qint64 unread(const QList<QByteArray> &newNames, const QList<QByteArray> &curNames);

// The inbox mailboxes under a Maildir root: the root itself where it is a mailbox, else the
// INBOX (or Inbox, inbox) mailbox of the root and of each account folder one level down.
QStringList inboxes(const QString &root);
// The unread count over `mailboxes`, from their listings; nothing when none can be listed.
std::optional<qint64> countUnread(const QStringList &mailboxes);
// The folders whose changes can change the count.
QStringList watchedFolders(const QStringList &mailboxes);

} // namespace MaildirMailbox
