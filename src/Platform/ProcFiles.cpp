/*
 * Reads a process's environment and executable path from a proc-like tree under a given root, and
 * finds single variables in the environment's NUL-separated block.
 */
#include "Platform/ProcFiles.h"

#include <QFile>
#include <QFileInfo>

namespace ProcFiles {

std::optional<QByteArray> environValue(const QByteArray &environ, const QByteArray &name)
{
    if (name.isEmpty() || name.contains('='))
        return std::nullopt;
    // With the equals sign included, looking for "PATH" does not match "PATHEXT=".
    const QByteArray prefix = name + '=';
    for (qsizetype start = 0; start < environ.size();) {
        qsizetype end = environ.indexOf('\0', start);
        if (end < 0)
            end = environ.size();
        // For HOME in "A=1", NUL, "HOME=/x", start is 4, end 11 and the prefix 5 long, leaving the
        // two characters "/x".
        if (QByteArrayView(environ).sliced(start, end - start).startsWith(prefix))
            return environ.mid(start + prefix.size(), end - start - prefix.size());
        start = end + 1;
    }
    return std::nullopt;
}

QByteArray environ(const QString &root, qint64 pid)
{
    if (pid <= 0)
        return {};
    QFile file(QStringLiteral("%1/%2/environ").arg(root).arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1 << 20);
}

QString executable(const QString &root, qint64 pid)
{
    if (pid <= 0)
        return {};
    return QFileInfo(QStringLiteral("%1/%2/exe").arg(root).arg(pid)).symLinkTarget();
}

} // namespace ProcFiles
