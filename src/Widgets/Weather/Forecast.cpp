/*
 * Turns the forecast service's JSON body into a list of entries and condenses that list into the
 * snapshot for the weather tiles. decode() is all or nothing and comes first; snapshot() then
 * takes the current values from the first entry and hands the same list to days(), hours() and
 * uvPeak(). Entries carry their time as text, which these three parse anew, skipping an entry
 * whose time does not parse. No state is kept between calls.
 */
#include "Widgets/Weather/Forecast.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <cmath>

#include "RecordCoding.h"
#include "Support/DateFormats.h"
#include "Support/IsoDate.h"

namespace Forecast {

namespace {

constexpr int hourCount = 7;
// WeatherModel::days() leaves out the first day, so four here give it three to show.
constexpr int dayCount = 4;

// A required object field; nothing (and the reader failed) when it is missing or not an object.
QJsonValue requiredObject(RecordCoding::Reader &reader, const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isObject())
        reader.fail();
    // Returned even after a failure: toObject() on it gives an empty object, so the nested lookups
    // can go on and decodeEntry() checks the reader once for all of them.
    return value;
}

// "next_1_hours" or "next_6_hours": optional, but when present its summary code is required.
std::optional<QString> periodCode(RecordCoding::Reader &reader, const QJsonObject &data, const char *key)
{
    const QJsonValue period = data.value(QLatin1String(key));
    if (period.isUndefined() || period.isNull())
        return std::nullopt;
    if (!period.isObject()) {
        reader.fail();
        return std::nullopt;
    }
    const QJsonValue summary = period.toObject().value(QLatin1String("summary"));
    RecordCoding::Reader summaryReader(summary);
    const QString code = summaryReader.required<QString>(QStringLiteral("symbol_code"));
    // The summary has a reader of its own, whose failure has to be handed on. Returning nothing
    // alone would look the same as an absent period.
    if (!summaryReader.ok()) {
        reader.fail();
        return std::nullopt;
    }
    return code;
}

// Uses one reader for the entry and one for its details object; both must be ok at the end. The
// time only has to be a string here. Whether it parses shows later, in timeOf().
std::optional<Entry> decodeEntry(const QJsonValue &value)
{
    RecordCoding::Reader entry(value);
    Entry result;
    result.time = entry.required<QString>(QStringLiteral("time"));
    const QJsonObject data = requiredObject(entry, value.toObject(), "data").toObject();
    const QJsonObject instant = requiredObject(entry, data, "instant").toObject();
    const QJsonValue details = requiredObject(entry, instant, "details");
    if (!entry.ok())
        return std::nullopt;
    RecordCoding::Reader d(details);
    result.airTemperature = d.required<double>(QStringLiteral("air_temperature"));
    result.windSpeed = d.optional<double>(QStringLiteral("wind_speed"));
    result.windFromDirection = d.optional<double>(QStringLiteral("wind_from_direction"));
    result.uvClearSky = d.optional<double>(QStringLiteral("ultraviolet_index_clear_sky"));
    // The periods sit beside "instant" in the data object and report to the entry reader, which is
    // why that reader is checked a second time below.
    result.next1HoursCode = periodCode(entry, data, "next_1_hours");
    result.next6HoursCode = periodCode(entry, data, "next_6_hours");
    if (!d.ok() || !entry.ok())
        return std::nullopt;
    return result;
}

std::optional<QDateTime> timeOf(const Entry &entry)
{
    return IsoDate::parse(entry.time);
}

// The argument order is the preference: hours() asks for the one-hour code first, days() for the
// six-hour code.
std::optional<QString> firstCode(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a ? a : b;
}

} // namespace

// One unreadable entry discards the whole list, while an empty time series gives an empty list
// rather than nothing.
std::optional<QList<Entry>> decode(const QByteArray &body)
{
    const std::optional<QJsonValue> root = RecordCoding::parse(body);
    if (!root || !root->isObject())
        return std::nullopt;
    const QJsonValue properties = root->toObject().value(QLatin1String("properties"));
    if (!properties.isObject())
        return std::nullopt;
    const QJsonValue series = properties.toObject().value(QLatin1String("timeseries"));
    if (!series.isArray())
        return std::nullopt;
    QList<Entry> entries;
    for (const QJsonValue &value : series.toArray()) {
        std::optional<Entry> entry = decodeEntry(value);
        if (!entry)
            return std::nullopt;
        entries.append(*entry);
    }
    return entries;
}

// Tests for substrings, so the order counts: "lightrainandthunder" contains both "rain" and
// "thunder" and has to end as the thunderstorm symbol. A missing or unknown code gives the plain
// cloud.
QString symbolFor(const std::optional<QString> &code)
{
    if (!code)
        return QStringLiteral("cloud.fill");
    // Read from the full code before the suffix is cut: "partlycloudy_night" gives night and the
    // base "partlycloudy". A code with another suffix, or none, counts as day.
    const bool night = code->endsWith(QLatin1String("_night"));
    const QString base = code->section(QLatin1Char('_'), 0, 0);
    if (base.contains(QLatin1String("thunder")))
        return QStringLiteral("cloud.bolt.rain.fill");
    if (base.contains(QLatin1String("sleet")))
        return QStringLiteral("cloud.sleet.fill");
    if (base.contains(QLatin1String("snow")))
        return QStringLiteral("cloud.snow.fill");
    if (base.contains(QLatin1String("rain")))
        return base.startsWith(QLatin1String("light")) ? QStringLiteral("cloud.drizzle.fill")
                                                       : QStringLiteral("cloud.rain.fill");
    if (base == QLatin1String("clearsky"))
        return night ? QStringLiteral("moon.stars.fill") : QStringLiteral("sun.max.fill");
    if (base == QLatin1String("fair") || base == QLatin1String("partlycloudy"))
        return night ? QStringLiteral("cloud.moon.fill") : QStringLiteral("cloud.sun.fill");
    if (base == QLatin1String("fog"))
        return QStringLiteral("cloud.fog.fill");
    return QStringLiteral("cloud.fill");
}

QList<WeatherSnapshot::Hour> hours(const QList<Entry> &entries, const QTimeZone &zone, const QLocale &locale)
{
    QList<WeatherSnapshot::Hour> result;
    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), hourCount); ++i) {
        const Entry &entry = entries[i];
        const std::optional<QDateTime> date = timeOf(entry);
        if (!date)
            continue;
        // WeatherModel::hours() finds the current hour by comparing labels with this same
        // translation, so context and text must stay equal in both places.
        const QString label = i == 0 ? QCoreApplication::translate("WeatherService", "Now")
                                     : DateFormats::hourWithoutDayPeriod(date->toTimeZone(zone), locale);
        // An entry without a one-hour period still gets a symbol from its six-hour one.
        result.append({*date, label, symbolFor(firstCode(entry.next1HoursCode, entry.next6HoursCode)),
                       entry.airTemperature});
    }
    return result;
}

// Groups the entries by local calendar day, then takes from each group the highest temperature and
// the symbol of the entry closest to noon. The map is sorted by day start, so the days come out in
// time order; a day without entries does not appear.
QList<WeatherSnapshot::Day> days(const QList<Entry> &entries, const QTimeZone &zone, const QLocale &locale)
{
    // Day start -> the day's entries in forecast order, with their hour in the place's zone.
    struct Timed
    {
        // Points into the caller's list, which outlives the map.
        const Entry *entry;
        int hour;
    };
    QMap<QDateTime, QList<Timed>> byDay;
    for (const Entry &entry : entries) {
        const std::optional<QDateTime> date = timeOf(entry);
        if (!date)
            continue;
        const QDateTime local = date->toTimeZone(zone);
        // startOfDay() gives the first moment that exists in the zone, which is not 00:00 where a
        // clock change skips midnight.
        byDay[local.date().startOfDay(zone)].append({&entry, local.time().hour()});
    }
    QList<WeatherSnapshot::Day> result;
    for (auto it = byDay.cbegin(); it != byDay.cend() && result.size() < dayCount; ++it) {
        const QList<Timed> &timed = it.value();
        // Starts from a real reading instead of 0, so a day of -8 and -5 has the high -5. A group
        // is created together with its first entry, so first() has something to return.
        double high = timed.first().entry->airTemperature;
        const Timed *noon = &timed.first();
        for (const Timed &t : timed) {
            high = std::max(high, t.entry->airTemperature);
            // Only a strictly nearer hour wins: of entries at 11 and 13, both one hour off, the
            // earlier one stays.
            if (std::abs(t.hour - 12) < std::abs(noon->hour - 12))
                noon = &t;
        }
        const QDateTime start = it.key();
        result.append({start, DateFormats::abbreviatedWeekday(start.toTimeZone(zone).date(), locale),
                       symbolFor(firstCode(noon->entry->next6HoursCode, noon->entry->next1HoursCode)), high});
    }
    return result;
}

std::optional<WeatherSnapshot::UvPeak> uvPeak(const QList<Entry> &entries, const QTimeZone &zone,
                                              const QDateTime &now)
{
    const QDate today = now.toTimeZone(zone).date();
    std::optional<WeatherSnapshot::UvPeak> best;
    for (const Entry &entry : entries) {
        const std::optional<QDateTime> date = timeOf(entry);
        // Calendar dates are compared, not moments, so entries of today that lie before `now`
        // count as well.
        if (!date || !entry.uvClearSky || date->toTimeZone(zone).date() != today)
            continue;
        // The strict comparison keeps the earliest peak: 6.1 at 12:00 is not replaced by 6.1 at
        // 13:00.
        if (!best || *entry.uvClearSky > best->value)
            best = WeatherSnapshot::UvPeak{*entry.uvClearSky, *date};
    }
    return best;
}

WeatherSnapshot snapshot(const Place &place, const QList<Entry> &entries, const QDateTime &now,
                         const QLocale &locale)
{
    WeatherSnapshot s;
    s.place = place.name;
    s.latitude = place.latitude;
    s.longitude = place.longitude;
    s.timeZone = place.timeZone;
    // Without entries the current values keep their defaults and the lists below come out empty.
    // The first entry stands for the present; `now` only picks the day for uvPeak().
    if (!entries.isEmpty()) {
        const Entry &first = entries.first();
        s.temperature = first.airTemperature;
        s.windSpeed = first.windSpeed;
        s.windDirection = first.windFromDirection;
        s.uvNow = first.uvClearSky;
        s.symbol = symbolFor(firstCode(first.next1HoursCode, first.next6HoursCode));
    }
    s.days = days(entries, place.timeZone, locale);
    s.hours = hours(entries, place.timeZone, locale);
    s.uvPeak = uvPeak(entries, place.timeZone, now);
    return s;
}

} // namespace Forecast
