#pragma once

// SIGTERM and SIGINT (a logout, Ctrl+C) quit the application the normal way, so that what
// runs at quit (saving the front-time totals, flushing the settings) runs then too.
namespace QuitSignals {

// Once, after the application object exists.
void install();

} // namespace QuitSignals
