#pragma once

#include <QRect>

#include <optional>

class QWindow;

// What the window system needs to treat the bar as a panel: on every workspace, above normal
// windows, never focused, not in task bars or switchers, and clicks passing through where the
// bar is not. X11 only (a Wayland session runs us through XWayland); elsewhere these do
// nothing.
namespace PanelWindowHints {

bool isAvailable();

// Window type and states, written before the window is first shown (after create()).
void applyBeforeMap(QWindow *window);
// Asks a running window manager again for the states, once the window is mapped.
void applyAfterMap(QWindow *window);

// Limits where the window takes pointer input, in the window's own logical coordinates:
// nothing for the whole window, an empty rectangle for no input at all.
void setInputRegion(QWindow *window, const std::optional<QRect> &region);

} // namespace PanelWindowHints
