/*
 * Keeps one process-wide set of callbacks for the bar's menu: a setter replaces its slot, and a
 * trigger runs whatever that slot holds at the moment.
 */
#include "Bar/BarActions.h"

namespace {

struct Handlers
{
    std::function<void()> gallery;
    std::function<void()> settings;
    std::function<void()> hide;
};

Handlers &handlers()
{
    static Handlers h;
    return h;
}

void run(const std::function<void()> &handler)
{
    // Calling an empty std::function throws std::bad_function_call, so an unset slot is skipped.
    if (handler)
        handler();
}

} // namespace

namespace BarActions {

void setShowGallery(std::function<void()> handler) { handlers().gallery = std::move(handler); }
void setShowSettings(std::function<void()> handler) { handlers().settings = std::move(handler); }
void setHideBar(std::function<void()> handler) { handlers().hide = std::move(handler); }

void showGallery() { run(handlers().gallery); }
void showSettings() { run(handlers().settings); }
void hideBar() { run(handlers().hide); }

} // namespace BarActions
