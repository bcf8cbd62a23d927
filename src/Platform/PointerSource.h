#pragma once

#include <QPointF>

// The pointer as the whole desktop sees it, not only over our windows.
class PointerSource
{
public:
    virtual ~PointerSource() = default;
    // Location in global logical coordinates.
    virtual QPointF location() const = 0;
    // Whether any mouse button is held down anywhere.
    virtual bool anyButtonDown() const = 0;

    // The real pointer (X11 when available, else what Qt knows).
    static PointerSource &system();
};
