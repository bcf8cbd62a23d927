#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The desktop's own settings and tools for power, displays, storage and processes. Each pane
// is a short list of desktop entries that Debian's desktops install; the running desktop's
// entries come first, and the first one installed is started. None installed: nothing happens.
namespace SettingsPanes {

enum class Pane { Power, Displays, Storage, SystemMonitor };

// Desktop-entry ids to try, in order, for a desktop named as in XDG_CURRENT_DESKTOP.
QStringList candidates(Pane pane, const QString &currentDesktop);

// The path of the entry that would start, or empty.
QString entryFor(Pane pane, const QString &currentDesktop);

// Starts the pane through the desktop's launcher; whether an entry was found and handed over.
bool open(Pane pane);

// Tests see what would open instead; an empty function restores the real opener.
void setOpener(std::function<bool(Pane)> opener);

} // namespace SettingsPanes
