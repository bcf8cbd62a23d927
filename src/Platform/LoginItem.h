#pragma once

#include <QString>

// Starting the application when the user signs in: an XDG autostart desktop entry,
// $XDG_CONFIG_HOME/autostart/<id>.desktop (~/.config/autostart when unset).
namespace LoginItem {

// Where the entry lives.
QString entryPath();

// Whether the entry exists and is not switched off (Hidden=true, or the desktop's own
// X-GNOME-Autostart-enabled=false).
bool isEnabled();

// Writes (atomically) or removes the entry; true when the system now matches the wish.
// `executable` empty means this program.
bool setEnabled(bool enabled, const QString &executable = QString());

// The entry's text for an executable, with the path quoted as an Exec key requires.
QByteArray entryText(const QString &executable);

} // namespace LoginItem
