#pragma once

// Calls into services that later work provides. Until a service exists its call does nothing;
// when it lands, its call site (AppDelegate.cpp, TrayMenu.cpp) calls it directly and the line
// here goes.
namespace StandIn {

inline void clipboardMonitorStart() {}
inline void appUsageTrackerStart() {}

} // namespace StandIn
