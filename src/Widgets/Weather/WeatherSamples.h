#pragma once

#include <QDateTime>
#include <QLocale>

#include "Widgets/Weather/WeatherSnapshot.h"

// The forecast of the sample-data mode: a mild, partly cloudy day in Milan around `now`.
namespace WeatherSamples {

WeatherSnapshot snapshot(const QDateTime &now, const QLocale &locale = QLocale());

} // namespace WeatherSamples
