#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

#include "Widgets/Weather/WeatherSnapshot.h"

// The "complete" answer of the forecast service and the rules that condense it into a
// snapshot. The reader is strict: a required key missing, null or of another type makes the
// whole answer unreadable. Everything here is a pure function.
namespace Forecast {

struct Entry
{
    QString time; // ISO 8601, read when used
    double airTemperature = 0;
    std::optional<double> windSpeed;
    std::optional<double> windFromDirection;
    std::optional<double> uvClearSky;
    std::optional<QString> next1HoursCode;
    std::optional<QString> next6HoursCode;

    bool operator==(const Entry &) const = default;
};

// {"properties": {"timeseries": [...]}}; nothing when the answer does not read.
std::optional<QList<Entry>> decode(const QByteArray &body);

// The system symbol for a forecast symbol code ("clearsky_night" -> "moon.stars.fill").
QString symbolFor(const std::optional<QString> &code);

// The first seven entries with a readable time; the first labelled "Now".
QList<WeatherSnapshot::Hour> hours(const QList<Entry> &entries, const QTimeZone &zone,
                                   const QLocale &locale = QLocale());
// The first four days of the place's calendar with their highs and the symbol nearest noon.
QList<WeatherSnapshot::Day> days(const QList<Entry> &entries, const QTimeZone &zone,
                                 const QLocale &locale = QLocale());
// Today's highest clear-sky UV index in the place's zone; of equal peaks the earliest.
std::optional<WeatherSnapshot::UvPeak> uvPeak(const QList<Entry> &entries, const QTimeZone &zone,
                                              const QDateTime &now);

struct Place
{
    QString name;
    double latitude = 0;
    double longitude = 0;
    QTimeZone timeZone;
};

// The snapshot of a non-empty list of entries.
WeatherSnapshot snapshot(const Place &place, const QList<Entry> &entries, const QDateTime &now,
                         const QLocale &locale = QLocale());

} // namespace Forecast
