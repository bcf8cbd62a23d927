#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "Support/AppActions.h"

// What a start of the program was asked to do. Every start but the first hands its action to
// the running instance over the session bus and ends; so `tamsel --toggle-bar` does what the
// first hot key does, and the desktop's own shortcut settings can bind keys to it.
struct CommandLine
{
    AppAction action = AppAction::ShowBar;
    bool help = false;
    // Writes the desktop entry the desktop's portals look the program up by, then ends.
    bool installDesktopEntry = false;
    // Set when the arguments make no sense; nothing else is then meant.
    QString error;

    // The arguments after the program's name, with Qt's own options already taken out.
    static CommandLine parse(const QStringList &arguments);
    static QString usage();

    bool operator==(const CommandLine &) const = default;
};

// The methods of the running instance's bus interface, one per action.
namespace InstanceMethods {
QString name(AppAction action);
std::optional<AppAction> action(const QString &method);
QStringList all();
} // namespace InstanceMethods
