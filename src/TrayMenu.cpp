/*
 * Builds the tray menu as a list of items and keeps its profile submenu in step with the
 * preferences. The constructor fills in missing actions, lays out the fixed rows and then has the
 * submenu filled. Later profile changes arrive through the event loop, replace the submenu's rows
 * and emit changed(), after which listeners read items() again.
 */
#include "TrayMenu.h"

#include "Preferences.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetGalleryController.h"
#include "Support/AppActions.h"
#include "Support/AppUpdater.h"

namespace {
// Position of the Profile submenu in m_items; it must change along with the order of the rows in
// the constructor.
constexpr int profileMenuIndex = 1;
}

TrayMenu::TrayMenu(Preferences &prefs, Actions actions, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_actions(std::move(actions))
{
    // Only actions the caller left empty get a default, so a caller can replace some and keep the
    // rest.
    if (!m_actions.toggleBar)
        m_actions.toggleBar = [] { AppActions::perform(AppAction::ToggleBar); };
    if (!m_actions.showGallery)
        m_actions.showGallery = [] { WidgetGalleryController::shared().show(); };
    if (!m_actions.showSettings)
        m_actions.showSettings = [] { SettingsWindowController::show(); };
    if (!m_actions.showProfileSettings)
        m_actions.showProfileSettings
            = [] { SettingsWindowController::show(SettingsPage::profiles); };
    if (!m_actions.checkForUpdates)
        m_actions.checkForUpdates = [] { AppUpdater::shared().checkForUpdates(); };
    if (!m_actions.quit)
        m_actions.quit = [] { AppActions::perform(AppAction::Quit); };

    // Key equivalents as shown in the menu: command is Super (Meta), option is Alt.
    m_items = {
        MenuItem::command(tr("Show / Hide Tamsel"), [this] { m_actions.toggleBar(); },
                          QKeySequence(Qt::META | Qt::ALT | Qt::Key_L)),
        MenuItem::submenu(tr("Profile"), {}),
        MenuItem::command(tr("Add Widgets…"), [this] { m_actions.showGallery(); }),
        MenuItem::command(tr("Settings…"), [this] { m_actions.showSettings(); },
                          QKeySequence(Qt::META | Qt::Key_Comma)),
        MenuItem::command(tr("Check for Updates…"), [this] { m_actions.checkForUpdates(); }),
        MenuItem::separator(),
        MenuItem::command(tr("Quit Tamsel"), [this] { m_actions.quit(); }, QKeySequence(Qt::META | Qt::Key_Q)),
    };

    // Queued: the change may come from one of the profile items, whose action is running.
    connect(&m_prefs, &Preferences::profilesChanged, this, &TrayMenu::rebuildProfiles,
            Qt::QueuedConnection);
    connect(&m_prefs, &Preferences::activeProfileIDChanged, this, &TrayMenu::rebuildProfiles,
            Qt::QueuedConnection);
    // The first fill is a direct call, so the submenu is complete when the constructor returns.
    // Nobody can be connected to changed() yet, so an owner has to read items() once itself.
    rebuildProfiles();
}

TrayMenu::~TrayMenu() = default;

QList<MenuItem> TrayMenu::profileItems() const
{
    QList<MenuItem> items;
    const QUuid active = m_prefs.activeProfileID();
    for (const LayoutProfile &profile : m_prefs.profiles()) {
        // The action keeps a copy of the id, not the loop's reference, and so still names the same
        // profile after the list has changed.
        const QUuid id = profile.id;
        MenuItem item = MenuItem::command(profile.name, [this, id] { m_prefs.switchProfile(id); });
        // The active profile carries the mark.
        item.toggle = MenuItem::Toggle::Radio;
        item.checked = id == active;
        items.append(item);
    }
    // With two profiles the rows are 0 and 1 for them, 2 for the separator, then 3 and 4 for the
    // commands.
    items.append(MenuItem::separator());
    items.append(MenuItem::command(tr("New Profile from Current Layout"), [this] { m_prefs.addProfile(); }));
    items.append(MenuItem::command(tr("Manage Profiles…"), [this] { m_actions.showProfileSettings(); }));
    return items;
}

void TrayMenu::rebuildProfiles()
{
    m_items[profileMenuIndex].children = profileItems();
    emit changed();
}
