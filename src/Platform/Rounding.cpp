/*
 * Tests for NaN and for what fits while the value is still a double, and casts to an integer only
 * after that.
 */
#include "Platform/Rounding.h"

#include <algorithm>
#include <climits>

namespace {

// 2^63 is exactly representable; every double below it converts to qint64 safely.
constexpr double twoTo63 = 9223372036854775808.0;

} // namespace

qreal roundHalfAwayFromZero(qreal value)
{
    if (std::isnan(value))
        return 0;
    return std::clamp<qreal>(std::round(value), INT_MIN, INT_MAX);
}

std::optional<qint64> roundedToInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::round(value);
    // The ends differ: -2^63 itself fits a qint64, 2^63 is one too large.
    if (rounded < -twoTo63 || rounded >= twoTo63)
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

std::optional<qint64> roundedToInteger(double value, qint64 low, qint64 high)
{
    const auto rounded = roundedToInteger(value);
    // Tested after rounding: with high 100, 100.4 passes as 100 and 100.5 gives nothing.
    if (!rounded || *rounded < low || *rounded > high)
        return std::nullopt;
    return rounded;
}

qint64 clampedToInteger(double value, qint64 low, qint64 high, qint64 fallback)
{
    if (std::isnan(value))
        return fallback;
    // Both ends return before the cast, so infinities never reach it; within 0 to 10, 7.9 gives 7.
    if (value <= static_cast<double>(low))
        return low;
    if (value >= static_cast<double>(high))
        return high;
    return std::clamp(static_cast<qint64>(std::trunc(value)), low, high);
}
