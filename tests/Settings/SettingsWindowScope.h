#pragma once

#include <QQuickView>

#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsWindowController.h"

// The settings window and the page it shows are the program's own, made once: a test that
// shows them closes the window (which ends the bar's edit mode), lets it go and puts the page
// back, failed or not.
struct SettingsWindowScope
{
    SettingsPage page = SettingsNavigation::shared().page();

    SettingsWindowScope() = default;
    SettingsWindowScope(const SettingsWindowScope &) = delete;
    SettingsWindowScope &operator=(const SettingsWindowScope &) = delete;
    ~SettingsWindowScope()
    {
        SettingsWindowController &controller = SettingsWindowController::shared();
        if (QQuickView *window = controller.window())
            window->close();
        controller.releaseWindow();
        SettingsNavigation::shared().setPage(page);
    }
};
