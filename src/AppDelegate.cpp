#include "AppDelegate.h"

#include <QTimer>

#include "Bar/BarActions.h"
#include "Bar/DockController.h"
#include "Bar/DockPanel.h"
#include "Platform/FreeMemory.h"
#include "Preferences.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetGalleryController.h"
#include "SnapshotHooks.h"
#include "Support/AppActions.h"
#include "Support/AppUpdater.h"
#include "Support/DockFollower.h"
#include "Support/HotKeys.h"
#include "Support/Keychain.h"
#include "Support/Notifier.h"
#include "Widgets/Apps/AppUsage.h"
#include "Widgets/Apps/DesktopAppUsage.h"
#include "Widgets/Calendar/MeetingReminders.h"
#include "Widgets/Devices/TripBatteryAlerts.h"

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
}

void AppDelegate::applicationDidFinishLaunching()
{
    // The copy runs in the background; nothing at launch waits for the keychain.
    Keychain::shared().migrateFromTorvi();
    startTamsel();
}

void AppDelegate::startTamsel()
{
    if (m_started)
        return;
    m_started = true;
    // The order matters: what the bar's widgets read is running before the bar shows. A widget
    // family's service starts and stops with its kinds (the kind table's gates) once its tile
    // first asks for it; only what no kind decides starts here: meeting reminders and trip
    // alerts follow their settings, and the record of app use behind the suggestions runs always.
    AppUpdater::shared().controller();
    Notifier::shared().setUp();
    HotKeys::shared().update(Preferences::shared().hotKeysEnabled());
    MeetingReminders::shared().start();
    AppUsageTracker::shared().start();
    // Its gate follows the apps tile, but the tile asks nothing of it before its panel opens:
    // built now, it has the desktop's records of use read by then.
    DesktopAppUsage::shared();
    TripBatteryAlerts::shared().start();
    DockFollower::shared().start();
    // The bar's context menu: the gallery, the settings on their current page, hiding the bar.
    BarActions::setShowGallery([] { WidgetGalleryController::shared().show(); });
    BarActions::setShowSettings([] { SettingsWindowController::show(); });
    BarActions::setHideBar([] { DockController::shared().panel()->orderOut(); });
    // A family's panel that opens its settings page.
    AppActions::setOpenSettings(
        [](const QString &page) { SettingsWindowController::show(SettingsPages::fromRawValue(page)); });
    DockController::shared().start();
    SnapshotHooks::scheduleFromEnvironment();
    // Once the tiles have built and had their first answers, what start-up freed goes back.
    QTimer::singleShot(std::chrono::seconds(15), this, [] { FreeMemory::release(); });
}
