#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// notmuch indexes a Maildir and keeps its own tags; where the user has set it up, its count of
// unread inbox messages is the one to show.
namespace NotmuchCount {

// The arguments of the count, each one argument of the program (no shell reads them).
QStringList arguments();
// The count in the program's output: one non-negative decimal number, blanks around it allowed.
std::optional<qint64> parse(QByteArrayView output);

// notmuch's configuration file where one exists: $NOTMUCH_CONFIG, else
// <config>/notmuch/default/config, else ~/.notmuch-config.
QString configFile(const QString &notmuchConfig, const QString &configHome, const QString &home);

} // namespace NotmuchCount
