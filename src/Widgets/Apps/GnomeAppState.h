#pragma once

#include <QByteArray>

#include "Widgets/Apps/AppUses.h"

// GNOME Shell's application state (~/.local/share/gnome-shell/application_state):
//
//   <application-state>
//     <context id="">
//       <application id="org.gnome.Nautilus.desktop" open-window-count="1" score="12.5" last-seen="1700000000"/>
//     </context>
//   </application-state>
//
// The score is no launch count: the shell adds one point for every seven seconds an application
// holds the focus, and halves every score whenever one passes its ceiling (about 50 hours), so
// it is a decaying measure of use. It stands in for the use count here, whole points only: the
// ranking caps that signal where an hour or so of focus lands, much as a few hundred launches
// would. last-seen is when the shell last saw it focused or running, in seconds since the
// epoch; 0 means never.
namespace GnomeAppState {

// Nothing for bytes that are no application state; the entries read before an error count.
AppUses parse(const QByteArray &bytes);

} // namespace GnomeAppState
