#pragma once

#include <memory>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "harness/TempConfig.h"

// A settings store of its own on an empty settings folder, for tests of the widgets that
// read and write it.
struct FreshPreferences
{
    TempConfig config;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(UserDefaults::standard());

    Preferences &operator*() { return *prefs; }
    Preferences *operator->() { return prefs.get(); }
};
