#pragma once

// The calendar server's client headers. GLib's headers use "signals" as a field name, which Qt
// defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>
#pragma pop_macro("signals")
