#pragma once

#include "Enums.h"

#include <chrono>
#include <functional>

class QString;

class BarVisibility;

// What the tray menu, the hot keys and the command line (through the running instance) ask of
// the program. They all come through perform(), so each does the same thing whoever asks.
enum class AppAction { ShowBar, ToggleBar, ShowQuickSend, ShowAsk, Quit };

namespace AppActions {

// Gives the bar time to come forward before a tile is asked to open its panel.
inline constexpr std::chrono::milliseconds openDelay{150};

// `bar` null: whichever bar is registered as the shared one at the time. An action whose panel
// cannot open (its tile is not on the bar) still shows the bar, and says why in a notification.
void perform(AppAction action, BarVisibility *bar = nullptr);

// Why the action would open nothing: a panel opens from its tile, and that tile is not on the
// bar. Empty when the action can do its job.
QString whyNothingOpens(AppAction action);

// Shows the bar, then (after openDelay) asks the kind's tile to open its panel. Posted even before the bar exists; a tile that is not on the bar does not hear it.
void openWidget(WidgetKind kind, BarVisibility *bar = nullptr);

// Opens the settings window at the page of that raw value ("aiUsage"). The window belongs to the
// application above the families, which installs the handler at start-up; without one nothing
// opens.
void setOpenSettings(std::function<void(const QString &page)> handler);
void openSettings(const QString &page);

} // namespace AppActions
