#pragma once

#include "Support/BarVisibility.h"

// A bar that only keeps count; visible from the start.
class FakeBarVisibility : public BarVisibility
{
public:
    bool visible = true;
    int shows = 0;
    int toggles = 0;

    void show() override
    {
        ++shows;
        visible = true;
    }
    void toggle() override
    {
        ++toggles;
        visible = !visible;
    }
};
