#pragma once

// What the hot keys need of the bar: the bar controller implements it and registers itself as
// the shared one once it exists. Before that there is no bar, and asking it for anything does
// nothing.
class BarVisibility
{
public:
    virtual ~BarVisibility() = default;

    // Brings the bar forward and ends an auto-hide fade.
    virtual void show() = 0;
    // Hides the bar when it is shown and not faded by auto-hide, otherwise shows it.
    virtual void toggle() = 0;

    static BarVisibility *shared();
    static void setShared(BarVisibility *bar);
};
