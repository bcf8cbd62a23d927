/*
 * Keeps a plain, non-owning global pointer to the bar; shared() returns null until setShared() is
 * called, so callers must check.
 */
#include "Support/BarVisibility.h"

namespace {
BarVisibility *g_shared = nullptr;
}

BarVisibility *BarVisibility::shared()
{
    return g_shared;
}

void BarVisibility::setShared(BarVisibility *bar)
{
    g_shared = bar;
}
