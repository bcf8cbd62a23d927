#pragma once

#include "Platform/PathMonitor.h"

// Reports what the test says; the first report follows start() through the event loop, as the
// system's does.
class FakePathMonitor : public PathMonitor
{
public:
    void start() override
    {
        ++starts;
        QMetaObject::invokeMethod(this, [this] { emit report(satisfied); }, Qt::QueuedConnection);
    }
    void set(bool isSatisfied)
    {
        satisfied = isSatisfied;
        emit report(satisfied);
    }

    bool satisfied = true;
    int starts = 0;
};
