/*
 * Computes sunrise and sunset for one calendar day: the day of the year gives the sun's
 * declination and the equation of time, and the hour angle at the horizon then gives minutes of
 * UTC. The zone only selects the day; the results are in UTC.
 */
#include "Widgets/Weather/SolarTimes.h"

#include <cmath>
#include <numbers>

#include "Platform/Rounding.h"

namespace SolarTimes {

std::optional<Times> times(const QDateTime &on, double latitude, double longitude, const QTimeZone &zone)
{
    if (!on.isValid() || !std::isfinite(latitude) || !std::isfinite(longitude))
        return std::nullopt;
    const QDate local = (zone.isValid() ? on.toTimeZone(zone) : on).date();
    // Day 1 is a filler for an invalid date, which the midnight check below rejects.
    const int dayOfYear = local.isValid() ? local.dayOfYear() : 1;

    // One fractional year for the whole day.
    const double gamma = 2 * std::numbers::pi / 365 * (dayOfYear - 1);
    const double eqtime = 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma)
                                    - 0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
    const double decl = 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma)
                        - 0.006758 * std::cos(2 * gamma) + 0.000907 * std::sin(2 * gamma)
                        - 0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma);
    const double phi = latitude * std::numbers::pi / 180;
    // cos(90.833°): the zenith of sunrise and sunset, refraction and the sun's disc included.
    const double cosZenith = -0.01453808050249674;
    const double c = cosZenith / (std::cos(phi) * std::cos(decl)) - std::tan(phi) * std::tan(decl);
    // Written as a negation so that NaN ends here too.
    if (!(std::abs(c) <= 1))
        return std::nullopt; // polar day or night (or a pole itself)
    const double ha = std::acos(c) * 180 / std::numbers::pi;

    const QDateTime midnight(local, QTime(0, 0), QTimeZone::utc());
    if (!midnight.isValid())
        return std::nullopt;
    const auto at = [&](double minutes) { return midnight.addMSecs(roundedToInteger(minutes * 60000).value_or(0)); };
    // Four minutes per degree, counted from UTC midnight of the local date. With longitude 15, ha
    // 90 and eqtime 0, sunrise is 720 - 420 = 300 (05:00 UTC) and sunset 1020 (17:00). Far from
    // Greenwich a result can fall on the neighbouring UTC date.
    return Times{at(720 - 4 * (longitude + ha) - eqtime), at(720 - 4 * (longitude - ha) - eqtime)};
}

} // namespace SolarTimes
