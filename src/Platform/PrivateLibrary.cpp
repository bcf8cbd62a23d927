/*
 * Tries each place a library may be in, in order of preference, and returns the named function
 * from the first file that yields it.
 */
#include "Platform/PrivateLibrary.h"

#include "Platform/Installation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

#include <deque>

QFunctionPointer loadPrivateLibrary(const QString &fileName, const QString &builtPath, const char *function)
{
    static QMutex mutex;
    // Kept where the leak checker sees them.
    static std::deque<QLibrary> libraries;
    // Held through loading as well, so concurrent callers take turns and the shared deque is never
    // changed by two threads.
    const QMutexLocker lock(&mutex);
    QStringList candidates{QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName};
    if (Installation::runsInstalled())
        candidates.append(Installation::privateLibraryDir() + QLatin1Char('/') + fileName);
    if (!builtPath.isEmpty())
        candidates.append(builtPath);
    for (const QString &path : std::as_const(candidates)) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary &library = libraries.emplace_back(path);
        // resolve() loads the library if needed; a file that fails to load or lacks the function
        // is reported and the next candidate tried.
        if (QFunctionPointer f = library.resolve(function))
            return f;
        qWarning("tamsel: %s: %s", qPrintable(path), qPrintable(library.errorString()));
    }
    return nullptr;
}
