#include "TrayMenu.h"

#include <QMenu>

#include "Preferences.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetGalleryController.h"
#include "Support/AppActions.h"
#include "Support/AppUpdater.h"

TrayMenu::TrayMenu(Preferences &prefs, Actions actions, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_actions(std::move(actions))
{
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
    m_menu = new QMenu();
    QAction *toggle = m_menu->addAction(tr("Show / Hide Tamsel"));
    toggle->setShortcut(QKeySequence(Qt::META | Qt::ALT | Qt::Key_L));
    connect(toggle, &QAction::triggered, this, [this] { m_actions.toggleBar(); });

    m_profileMenu = m_menu->addMenu(tr("Profile"));

    QAction *gallery = m_menu->addAction(tr("Add Widgets…"));
    connect(gallery, &QAction::triggered, this, [this] { m_actions.showGallery(); });

    QAction *settings = m_menu->addAction(tr("Settings…"));
    settings->setShortcut(QKeySequence(Qt::META | Qt::Key_Comma));
    connect(settings, &QAction::triggered, this, [this] { m_actions.showSettings(); });

    QAction *updates = m_menu->addAction(tr("Check for Updates…"));
    connect(updates, &QAction::triggered, this, [this] { m_actions.checkForUpdates(); });

    m_menu->addSeparator();

    QAction *quit = m_menu->addAction(tr("Quit Tamsel"));
    quit->setShortcut(QKeySequence(Qt::META | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [this] { m_actions.quit(); });

    // Queued: the change may come from one of the profile items, which a rebuild deletes.
    connect(&m_prefs, &Preferences::profilesChanged, this, &TrayMenu::rebuildProfiles,
            Qt::QueuedConnection);
    connect(&m_prefs, &Preferences::activeProfileIDChanged, this, &TrayMenu::rebuildProfiles,
            Qt::QueuedConnection);
    rebuildProfiles();
}

TrayMenu::~TrayMenu()
{
    delete m_menu;
}

void TrayMenu::rebuildProfiles()
{
    m_profileMenu->clear();
    const QUuid active = m_prefs.activeProfileID();
    for (const LayoutProfile &profile : m_prefs.profiles()) {
        QAction *item = m_profileMenu->addAction(profile.name);
        item->setData(profile.id);
        // The active profile carries the check mark.
        item->setCheckable(true);
        item->setChecked(profile.id == active);
        const QUuid id = profile.id;
        connect(item, &QAction::triggered, this, [this, id] {
            m_prefs.switchProfile(id);
            // A click unticks a checked item; the mark follows the active profile only.
            QMetaObject::invokeMethod(this, &TrayMenu::rebuildProfiles, Qt::QueuedConnection);
        });
    }
    m_profileMenu->addSeparator();
    QAction *add = m_profileMenu->addAction(tr("New Profile from Current Layout"));
    connect(add, &QAction::triggered, this, [this] { m_prefs.addProfile(); });
    QAction *manage = m_profileMenu->addAction(tr("Manage Profiles…"));
    connect(manage, &QAction::triggered, this, [this] { m_actions.showProfileSettings(); });
}
