#pragma once

#include <functional>

// What the bar's context menu asks of the rest of the application. The windows it opens and
// the panel it hides belong elsewhere; their owners install the handlers at start-up, and an
// action without a handler does nothing.
namespace BarActions {

void setShowGallery(std::function<void()> handler);
void setShowSettings(std::function<void()> handler);
void setHideBar(std::function<void()> handler);

void showGallery();
void showSettings();  // the settings window on the page it already shows
void hideBar();

} // namespace BarActions
