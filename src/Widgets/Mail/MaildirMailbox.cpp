#include "Widgets/Mail/MaildirMailbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace MaildirMailbox {

namespace {

bool isMessage(QByteArrayView name)
{
    return !name.isEmpty() && !name.startsWith('.');
}

bool isMailbox(const QString &folder)
{
    return QFileInfo(folder + QLatin1String("/cur")).isDir() || QFileInfo(folder + QLatin1String("/new")).isDir();
}

std::optional<QList<QByteArray>> listing(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return std::nullopt;
    QList<QByteArray> names;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        names.append(QFile::encodeName(name));
    return names;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
}

} // namespace

bool unreadInCur(QByteArrayView name)
{
    if (!isMessage(name))
        return false;
    const qsizetype info = QByteArrayView(name).lastIndexOf(QByteArrayView(":2,"));
    if (info < 0)
        return true; // no info yet: nothing marks it seen
    // Flags are single uppercase letters; lowercase ones are other programs' own.
    return !name.sliced(info + 3).contains('S');
}

qint64 unread(const QList<QByteArray> &newNames, const QList<QByteArray> &curNames)
{
    qint64 count = 0;
    for (const QByteArray &name : newNames)
        count += isMessage(name) ? 1 : 0;
    for (const QByteArray &name : curNames)
        count += unreadInCur(name) ? 1 : 0;
    return count;
}

QStringList inboxes(const QString &root)
{
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};
    if (isMailbox(root))
        return {root};
    static const QStringList inboxNames{QStringLiteral("INBOX"), QStringLiteral("Inbox"), QStringLiteral("inbox")};
    auto inboxOf = [](const QString &folder) -> QString {
        for (const QString &name : inboxNames) {
            const QString candidate = folder + QLatin1Char('/') + name;
            if (isMailbox(candidate))
                return candidate;
        }
        return {};
    };
    QStringList found;
    if (const QString own = inboxOf(root); !own.isEmpty())
        found.append(own);
    for (const QString &account : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (const QString inbox = inboxOf(root + QLatin1Char('/') + account); !inbox.isEmpty())
            found.append(inbox);
    }
    return found;
}

std::optional<qint64> countUnread(const QStringList &mailboxes)
{
    std::optional<qint64> total;
    for (const QString &mailbox : mailboxes) {
        const auto fresh = listing(mailbox + QLatin1String("/new"));
        const auto seen = listing(mailbox + QLatin1String("/cur"));
        if (!fresh && !seen)
            continue;
        total = saturatingAdd(total.value_or(0), unread(fresh.value_or(QList<QByteArray>()), seen.value_or(QList<QByteArray>())));
    }
    return total;
}

QStringList watchedFolders(const QStringList &mailboxes)
{
    QStringList folders;
    for (const QString &mailbox : mailboxes) {
        for (const char *sub : {"/new", "/cur"}) {
            const QString folder = mailbox + QLatin1String(sub);
            if (QFileInfo(folder).isDir())
                folders.append(folder);
        }
    }
    return folders;
}

} // namespace MaildirMailbox
