#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

// Sunrise and sunset from NOAA's general solar position formulas, computed on the device from
// a coordinate and a time zone.
namespace SolarTimes {

struct Times
{
    QDateTime sunrise;
    QDateTime sunset;
};

// The sunrise and sunset of the calendar day that holds `on` in `zone`; nothing on a day of
// polar day or night. Latitude and longitude in degrees, north and east positive.
std::optional<Times> times(const QDateTime &on, double latitude, double longitude, const QTimeZone &zone);

} // namespace SolarTimes
