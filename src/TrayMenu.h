#pragma once

#include <QObject>

#include <functional>

class Preferences;
class QAction;
class QMenu;

// The menu of the tray icon: show or hide the bar, switch layout profiles, add widgets, open
// the settings, check for updates, quit.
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

    QMenu *menu() const { return m_menu; }
    QMenu *profileMenu() const { return m_profileMenu; }

    // Lists the current profiles again (the menu follows the profile list on its own).
    void rebuildProfiles();

private:
    Preferences &m_prefs;
    Actions m_actions;
    QMenu *m_menu = nullptr;
    QMenu *m_profileMenu = nullptr;
};
