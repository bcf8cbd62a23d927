#pragma once

#include <QString>

// Starting the application when the user signs in: an XDG autostart desktop entry,
// $XDG_CONFIG_HOME/autostart/app.tamsel.Tamsel.desktop (~/.config/autostart when unset). Turning
// it on also installs the application entry of the same id, which the desktop's portals look
// the program up by.
namespace LoginItem {

// Where the entry lives.
QString entryPath();
// Where the application entry lives: $XDG_DATA_HOME/applications (~/.local/share when unset).
QString applicationEntryPath();

// Whether the entry exists and is not switched off (Hidden=true, or the desktop's own
// X-GNOME-Autostart-enabled=false).
bool isEnabled();

// Writes (atomically) or removes the entry; true when the system now matches the wish.
// `executable` empty means this program.
bool setEnabled(bool enabled, const QString &executable = QString());

// Writes (atomically) the application entry; `executable` empty means this program, for which
// nothing is written when it runs installed with its package's entry.
bool installApplicationEntry(const QString &executable = QString());

// The entry's text for an executable, with the path quoted as an Exec key requires.
QByteArray entryText(const QString &executable);

} // namespace LoginItem
