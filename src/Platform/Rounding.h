#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <optional>

// The one place where a real becomes a whole number. Stored settings, web answers and sensor
// readings can hold NaN, infinities or values far beyond any integer; converting those to an
// integer is undefined behaviour, so every conversion goes through here.

// Halves away from zero; NaN gives 0 and values beyond the int range are held at its ends.
qreal roundHalfAwayFromZero(qreal value);

// Halves away from zero as a 64-bit integer; nothing for NaN, infinities and values outside
// [-2^63, 2^63). Callers show "—" (or their own empty text) for nothing.
std::optional<qint64> roundedToInteger(double value);

// Whole numbers in [low, high] only: the rounded value, or nothing when it is not a number or
// falls outside.
std::optional<qint64> roundedToInteger(double value, qint64 low, qint64 high);

// A real truncated toward zero and held within [low, high]; NaN gives `fallback`.
qint64 clampedToInteger(double value, qint64 low, qint64 high, qint64 fallback = 0);
