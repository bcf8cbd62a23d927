#pragma once

// The layout profile operations are members of Preferences (switchProfile(), addProfile(),
// deleteProfile(), saveActiveProfile(), apply()); their bodies live in Profiles.cpp.
#include "Preferences.h"
