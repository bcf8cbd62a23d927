#pragma once

#include "Platform/PointerSource.h"

// A pointer that is wherever the test puts it.
class FakePointerSource final : public PointerSource
{
public:
    QPointF location() const override { return position; }
    bool anyButtonDown() const override { return buttonDown; }

    QPointF position;
    bool buttonDown = false;
};
