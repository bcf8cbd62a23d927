/*
 * Builds a Milan forecast with fixed readings, while its dates and labels follow the given moment,
 * first converted to Rome time. WeatherService takes it in its constructor when sample data is on,
 * in place of any request.
 */
#include "Widgets/Weather/WeatherSamples.h"

#include <QCoreApplication>

#include "Support/DateFormats.h"

namespace WeatherSamples {

WeatherSnapshot snapshot(const QDateTime &now, const QLocale &locale)
{
    const QTimeZone rome("Europe/Rome");
    const QDateTime local = now.toTimeZone(rome);

    WeatherSnapshot s;
    s.place = QStringLiteral("Milan");
    s.latitude = 45.4642;
    s.longitude = 9.1900;
    s.timeZone = rome;
    s.temperature = 21.4;
    s.symbol = QStringLiteral("cloud.sun.fill");
    s.windSpeed = 3.75;
    s.windDirection = 225;
    s.uvNow = 4.6;
    s.uvPeak = WeatherSnapshot::UvPeak{6.2, QDateTime(local.date(), QTime(13, 0), rome)};

    // "Now" and six further whole hours, warming up.
    const double temperatures[] = {21.4, 21.9, 22.5, 23.0, 23.4, 23.6, 23.8};
    const char *symbols[] = {"cloud.sun.fill", "cloud.sun.fill", "sun.max.fill", "sun.max.fill",
                             "cloud.sun.fill", "sun.max.fill",   "sun.max.fill"};
    // Cut down to the whole hour: at 14:35 in Rome the seven entries run from 14:00 to 20:00.
    const QDateTime hour(local.date(), QTime(local.time().hour(), 0), rome);
    for (int i = 0; i < 7; ++i) {
        const QDateTime at = hour.addSecs(3600 * i);
        const QString label = i == 0 ? QCoreApplication::translate("WeatherService", "Now")
                                     : DateFormats::hourWithoutDayPeriod(at, locale);
        // The label was made from Rome time; the moment itself is stored in UTC.
        s.hours.append({at.toUTC(), label, QString::fromLatin1(symbols[i]), temperatures[i]});
    }

    const double highs[] = {24.1, 19.3, 21.8, 25.0};
    const char *daySymbols[] = {"cloud.sun.fill", "cloud.rain.fill", "cloud.sun.fill", "sun.max.fill"};
    for (int i = 0; i < 4; ++i) {
        // Whole calendar days are added to the date, not 24-hour steps to a time, so a clock
        // change cannot shift a day. The first entry is today.
        const QDate date = local.date().addDays(i);
        s.days.append({date.startOfDay(rome), DateFormats::abbreviatedWeekday(date, locale),
                       QString::fromLatin1(daySymbols[i]), highs[i]});
    }
    return s;
}

} // namespace WeatherSamples
