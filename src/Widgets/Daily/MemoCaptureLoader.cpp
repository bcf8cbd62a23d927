/*
 * Finds the voice memo library at run time and creates captures through the factory function it
 * exports. The search runs once, at the first newMemoCapture(), and its result is kept, so after a
 * failed search every later call returns null too.
 */
#include "Widgets/Daily/MemoCaptureLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

MemoCaptureInterface::Factory loadFactory()
{
    const QString name = QStringLiteral("libtamsel_memo.so");
    QStringList candidates{QCoreApplication::applicationDirPath() + QLatin1Char('/') + name};
#ifdef TAMSEL_MEMO_LIBRARY
    candidates.append(QStringLiteral(TAMSEL_MEMO_LIBRARY));
#endif
    // Never unloaded: captures made from it may live until the program ends.
    static QLibrary library;
    for (const QString &path : candidates) {
        // A missing file is passed over silently; one without a usable factory is logged before
        // the next is tried.
        if (!QFileInfo::exists(path))
            continue;
        library.setFileName(path);
        if (auto factory = reinterpret_cast<MemoCaptureInterface::Factory>(
                library.resolve(MemoCaptureInterface::factoryName)))
            return factory;
        qWarning("tamsel: voice memo library %s: %s", qPrintable(path), qPrintable(library.errorString()));
    }
    return nullptr;
}

} // namespace

MemoCaptureInterface *newMemoCapture()
{
    static const MemoCaptureInterface::Factory factory = loadFactory();
    return factory ? factory() : nullptr;
}
