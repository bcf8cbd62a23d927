#pragma once

class QQmlEngine;

// Every engine that shows our views (the bar, popovers, windows, snapshots, tests) is
// prepared here, so the "Tamsel" module resolves the same way everywhere.
void setUpQmlEngine(QQmlEngine &engine);
