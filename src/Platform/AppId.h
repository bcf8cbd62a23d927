#pragma once

#include <QString>

// The program's name on the desktop, reverse DNS of its domain tamsel.app: its desktop entry is
// <id>.desktop, it owns <id> on the session bus, and the portals know it by it.
namespace AppId {

inline QString desktopId()
{
    return QStringLiteral("app.tamsel.Tamsel");
}

} // namespace AppId
