#pragma once

#include <QObject>

#include <functional>

#include "Platform/MenuItem.h"

class Preferences;

// The menu of the tray icon: show or hide the bar, switch layout profiles, add widgets, open
// the settings, check for updates, quit. Plain data, which the tray host draws.
class TrayMenu : public QObject
{
    Q_OBJECT
public:
    // What the items do; the real actions by default.
    struct Actions
    {
        std::function<void()> toggleBar;
        std::function<void()> showGallery;
        std::function<void()> showSettings;        // on its current page
        std::function<void()> showProfileSettings; // on the profiles page
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };

    explicit TrayMenu(Preferences &prefs, Actions actions = {}, QObject *parent = nullptr);
    ~TrayMenu() override;

    // The menu as it stands; the profile submenu lists the current profiles.
    const QList<MenuItem> &items() const { return m_items; }

    // Lists the current profiles again (the menu follows the profile list on its own).
    void rebuildProfiles();

signals:
    void changed();

private:
    QList<MenuItem> profileItems() const;

    Preferences &m_prefs;
    Actions m_actions;
    QList<MenuItem> m_items;
};
