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
#include "Widgets/Clipboard/ClipboardMonitor.h"
#include "Widgets/Devices/TripBatteryAlerts.h"
#include "Widgets/NowPlaying/NowPlayingService.h"
#include "Widgets/Water/WaterTracker.h"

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
    // The order matters: services the bar's widgets read are running before the bar shows. Each
    // of them runs only while a kind on the bar or a setting that is on needs it.
    AppUpdater::shared().controller();
    Notifier::shared().setUp();
    HotKeys::shared().update(Preferences::shared().hotKeysEnabled());
    MeetingReminders::shared().start();
    ClipboardMonitor::shared().start();
    NowPlayingService::shared().start();
    AppUsageTracker::shared().start();
    // Reads the desktop's records of use while the apps tile is on the bar, ready for its list.
    DesktopAppUsage::shared();
    TripBatteryAlerts::shared().start();
    WaterTracker::shared().start();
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
