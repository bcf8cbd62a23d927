#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What /proc tells about another process. The root is a parameter so tests can build one.
namespace ProcFiles {

// A variable of an environ file (NUL-separated NAME=value), the first if it repeats.
std::optional<QByteArray> environValue(const QByteArray &environ, const QByteArray &name);

// <root>/<pid>/environ, at most 1 MiB; empty when unreadable (another user's process).
QByteArray environ(const QString &root, qint64 pid);
// The program <root>/<pid>/exe points at, or empty.
QString executable(const QString &root, qint64 pid);

} // namespace ProcFiles
