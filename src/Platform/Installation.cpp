/*
 * Compares the running program's folder with the one fixed at build time, and looks for the
 * desktop entry only when they match.
 */
#include "Platform/Installation.h"

#include "Platform/AppId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Installation {

bool runsInstalled()
{
    // Canonical on both sides: /bin may be a link to /usr/bin.
    const QString bin = QFileInfo(QStringLiteral(TAMSEL_INSTALL_BINDIR)).canonicalFilePath();
    // A missing folder has an empty canonical path; without the first test, two empty paths would
    // count as equal.
    return !bin.isEmpty() && QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath() == bin;
}

QString privateLibraryDir()
{
    return QStringLiteral(TAMSEL_INSTALL_LIBDIR "/tamsel");
}

QString systemApplicationEntry()
{
    if (!runsInstalled())
        return {};
    const QString path = QStringLiteral(TAMSEL_INSTALL_DATADIR "/applications/") + AppId::desktopId()
                         + QStringLiteral(".desktop");
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace Installation
