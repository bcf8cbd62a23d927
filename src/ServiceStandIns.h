#pragma once

#include <QString>

#include <optional>

// Calls into services that later work provides. Until a service exists its call does nothing;
// when it lands, its call site (AppDelegate.cpp, TrayMenu.cpp) calls it directly and the line
// here goes.
namespace StandIn {

inline void keychainMigrateFromEarlierProduct() {}
inline void notifierSetUp() {}
inline void hotKeysUpdate(bool /*enabled*/) {}
inline void meetingRemindersStart() {}
inline void clipboardMonitorStart() {}
inline void nowPlayingStart() {}
inline void appUsageTrackerStart() {}
inline void tripBatteryAlertsStart() {}
inline void waterTrackerStart() {}
inline void dockFollowerStart() {}
inline void scheduleSnapshotHooks() {}

// The settings window on the given page (by its raw value), or on its current page.
inline void showSettingsWindow(const std::optional<QString> & /*page*/) {}
inline void showWidgetGallery() {}

} // namespace StandIn
