/*
 * Hands the snapshot's optional readings to QML as variants, an empty one standing for a missing
 * value, so that no wind reading is not mistaken for 0. Times are formatted on the place's clock,
 * not the system's.
 */
#include "Widgets/Weather/WeatherSnapshot.h"

#include "Support/DateFormats.h"

namespace {

QVariant orUndefined(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QString WeatherSnapshot::shortTime(const QDateTime &when) const
{
    return shortTime(when, QLocale());
}

QString WeatherSnapshot::shortTime(const QDateTime &when, const QLocale &locale) const
{
    return DateFormats::shortTime(when, timeZone, locale);
}

QVariant WeatherSnapshot::windSpeedValue() const
{
    return orUndefined(windSpeed);
}

QVariant WeatherSnapshot::windDirectionValue() const
{
    return orUndefined(windDirection);
}

QVariant WeatherSnapshot::uvNowValue() const
{
    return orUndefined(uvNow);
}

// Shares one optional with uvPeakDate(), so both are present or both undefined.
QVariant WeatherSnapshot::uvPeakValue() const
{
    return uvPeak ? QVariant(uvPeak->value) : QVariant();
}

QVariant WeatherSnapshot::uvPeakDate() const
{
    return uvPeak ? QVariant(uvPeak->date) : QVariant();
}
