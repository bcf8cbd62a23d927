/*
 * Rounds to whole points within int's range: 2.5 gives 3, -2.5 gives -3, NaN gives 0.
 */
#include "Settings/SettingsRounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace SettingsRounding {

double wholePoints(double value)
{
    if (std::isnan(value))
        return 0;
    return std::clamp<double>(std::round(value), INT_MIN, INT_MAX);
}

} // namespace SettingsRounding
