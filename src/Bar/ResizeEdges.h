#pragma once

#include <QFlags>

// The edges of the free-form box that a resize drag moves. Top and bottom are as seen on
// screen.
enum class ResizeEdge : int { left = 1, right = 2, top = 4, bottom = 8 };
Q_DECLARE_FLAGS(ResizeEdges, ResizeEdge)
Q_DECLARE_OPERATORS_FOR_FLAGS(ResizeEdges)
