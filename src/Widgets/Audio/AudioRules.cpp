/*
 * Converts between volume percentages and slider pixels, tolerating non-finite values and sliders
 * without width.
 */
#include "Widgets/Audio/AudioRules.h"

#include <algorithm>
#include <cmath>

#include "Support/QmlSupport.h"
#include "Platform/Rounding.h"

AudioRules *AudioRules::create(QQmlEngine *, QJSEngine *)
{
    static AudioRules instance;
    return qmlSingleton(instance);
}

namespace {

constexpr double kThumb = 12;

double clampedValue(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
}

} // namespace

double AudioRules::sliderFill(double value, double width)
{
    // Written as a negation so that a NaN width also ends here.
    if (!(width > 0))
        return 0;
    return clampedValue(value) * width / 100.0;
}

double AudioRules::thumbOffset(double value, double width)
{
    // Centres the thumb on the end of the fill but keeps it inside the track. At width 100, value
    // 50 gives 44, and value 100 gives 88 instead of 94. A track narrower than the thumb gives 0.
    return std::max(0.0, std::min(width - kThumb, std::max(0.0, sliderFill(value, width) - kThumb / 2)));
}

QVariant AudioRules::sliderValue(double x, double width)
{
    // No width, no position: a 0/0 would reach the integer conversion.
    if (!(width > 0) || !std::isfinite(x) || !std::isfinite(width))
        return {};
    const double fraction = std::clamp(x / width, 0.0, 1.0);
    // A pointer at 25 on a width of 200 is 12.5 percent and gives 13.
    return int(roundHalfAwayFromZero(fraction * 100.0));
}

int AudioRules::shownPercent(double value)
{
    return int(std::trunc(clampedValue(value)));
}
