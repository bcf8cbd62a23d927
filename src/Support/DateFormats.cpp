/*
 * Formats dates and times through ICU formatters that are cached by locale and by pattern,
 * skeleton or style. All cached formatters run in UTC, and wallClock() relabels a value's local
 * date and time as UTC, so the output shows that value's own clock. g_mutex guards both the cache
 * and the use of its formatters. Functions taking a date go through atMidnight(), and relative()
 * stands apart, building its formatter on each call without the lock.
 */
#include "Support/DateFormats.h"

#include <QHash>
#include <QMutex>
#include <QTimeZone>

#include <cmath>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "Support/ClockFormats.h"

namespace DateFormats {

namespace {

// Not recursive: a maker passed to cached() runs with it held and must not call a function here
// that locks it.
QMutex g_mutex;

// Formats see wall-clock fields as if they were UTC, so a value is written in its own zone
// whatever the process's default zone is.
UDate wallClock(const QDateTime &when)
{
    // 09:30 at UTC+2 becomes the instant 09:30 UTC, which a UTC formatter prints as 9:30 again.
    return UDate(QDateTime(when.date(), when.time(), QTimeZone::utc()).toMSecsSinceEpoch());
}

QDateTime atMidnight(const QDate &date)
{
    // UTC has no daylight-saving gaps, so midnight exists on every valid date. An invalid date
    // gives an invalid value, which format() turns into an empty string.
    return QDateTime(date, QTime(0, 0), QTimeZone::utc());
}

QString cacheKey(const QLocale &locale, const char *what)
{
    return locale.bcp47Name() + QLatin1Char('|') + locale.name() + QLatin1Char('|') + QLatin1String(what);
}

// Takes ownership of the format and passes null through, so a failed creation needs no separate
// handling.
std::unique_ptr<icu::DateFormat> inUtc(icu::DateFormat *format)
{
    std::unique_ptr<icu::DateFormat> owned(format);
    if (owned)
        owned->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
    return owned;
}

// The cached format for a key, made by `make` the first time. Called with the lock held.
template <typename Make>
icu::DateFormat *cached(const QString &key, Make make)
{
    // Each calling lambda has its own type and therefore its own instance of this cache, so the
    // pattern "d" and the skeleton "d" cannot collide despite equal keys.
    static QHash<QString, std::shared_ptr<icu::DateFormat>> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::shared_ptr<icu::DateFormat>(make().release()));
    return it->get();
}

QString bestPattern(const char *skeleton, const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (!generator || U_FAILURE(status))
        return QString::fromLatin1(skeleton);
    const icu::UnicodeString best = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    return U_SUCCESS(status) ? fromIcu(best) : QString::fromLatin1(skeleton);
}

// Runs under the caller's lock, so a shared formatter serves one thread at a time.
QString format(icu::DateFormat *format, const QDateTime &when)
{
    if (!format || !when.isValid())
        return {};
    icu::UnicodeString out;
    format->format(wallClock(when), out);
    return fromIcu(out);
}

QString formatPattern(const QString &pattern, const QDateTime &when, const QLocale &locale)
{
    QMutexLocker lock(&g_mutex);
    icu::DateFormat *f = cached(cacheKey(locale, pattern.toUtf8().constData()), [&] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icuLocale(locale), status);
        return inUtc(U_SUCCESS(status) ? made.release() : nullptr);
    });
    return format(f, when);
}

} // namespace

// Picks the first row whose limit exceeds the distance, then truncates towards zero. For 90
// seconds ago, the minute row gives -90 / 60 = -1.5, cut to -1: "1 minute ago"; rounding down
// would say 2.
QString relative(const QDateTime &when, const QDateTime &now, const QLocale &locale)
{
    const double seconds = double(now.msecsTo(when)) / 1000.0;
    const double magnitude = std::fabs(seconds);
    struct Step
    {
        double below;
        double size;
        URelativeDateTimeUnit unit;
    };
    constexpr double day = 86400;
    // Each limit is at least the size of the next row's unit, so from minutes upwards the count is
    // never zero. Limits are exclusive: exactly 60 seconds counts as one minute. Months are taken
    // as 30 days and years as 365, so 364 days reads as 12 months.
    const Step steps[] = {
        {60, 1, UDAT_REL_UNIT_SECOND},           {3600, 60, UDAT_REL_UNIT_MINUTE},
        {day, 3600, UDAT_REL_UNIT_HOUR},         {7 * day, day, UDAT_REL_UNIT_DAY},
        {30 * day, 7 * day, UDAT_REL_UNIT_WEEK}, {365 * day, 30 * day, UDAT_REL_UNIT_MONTH},
        {INFINITY, 365 * day, UDAT_REL_UNIT_YEAR},
    };
    for (const Step &step : steps) {
        if (!(magnitude < step.below))
            continue;
        UErrorCode status = U_ZERO_ERROR;
        icu::RelativeDateTimeFormatter formatter(icuLocale(locale), status);
        icu::UnicodeString out;
        formatter.formatNumeric(std::trunc(seconds / step.size), step.unit, out, status);
        return U_SUCCESS(status) ? fromIcu(out) : QString();
    }
    return {};
}

// Takes no lock and caches nothing: each call builds a new pattern generator.
QString patternFor(const char *skeleton, const QLocale &locale)
{
    return bestPattern(skeleton, icuLocale(locale));
}

QString withSkeleton(const char *skeleton, const QDateTime &when, const QLocale &locale)
{
    QMutexLocker lock(&g_mutex);
    icu::DateFormat *f = cached(cacheKey(locale, skeleton), [&] {
        const icu::Locale loc = icuLocale(locale);
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(toIcu(bestPattern(skeleton, loc)), loc, status);
        return inUtc(U_SUCCESS(status) ? made.release() : nullptr);
    });
    return format(f, when);
}

QString shortTime(const QDateTime &when, const QLocale &locale)
{
    QMutexLocker lock(&g_mutex);
    icu::DateFormat *f = cached(cacheKey(locale, "@short-time"), [&] {
        return inUtc(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icuLocale(locale)));
    });
    return format(f, when);
}

QString shortTime(const QDateTime &when, const QTimeZone &zone, const QLocale &locale)
{
    // Conversion keeps the instant but changes the date and time fields that wallClock() reads:
    // 09:30 UTC shows as 11:30 for a zone at UTC+2. An invalid zone leaves the value in its own.
    return shortTime(zone.isValid() ? when.toTimeZone(zone) : when, locale);
}

QString abbreviatedDate(const QDate &date, const QLocale &locale)
{
    QMutexLocker lock(&g_mutex);
    icu::DateFormat *f = cached(cacheKey(locale, "@medium-date"), [&] {
        return inUtc(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale(locale)));
    });
    return format(f, atMidnight(date));
}

QString abbreviatedWeekday(const QDate &date, const QLocale &locale)
{
    return withSkeleton("EEE", atMidnight(date), locale);
}

QString narrowWeekday(const QDate &date, const QLocale &locale)
{
    // A pattern, not a skeleton: skeletons have no stand-alone narrow weekday.
    return formatPattern(QStringLiteral("ccccc"), atMidnight(date), locale);
}

QString dayOfMonth(const QDate &date, const QLocale &locale)
{
    return withSkeleton("d", atMidnight(date), locale);
}

QString abbreviatedMonth(const QDate &date, const QLocale &locale)
{
    // "LLL" is the stand-alone month form, which in some languages differs from the form used
    // inside a date.
    return formatPattern(QStringLiteral("LLL"), atMidnight(date), locale);
}

QString hour(const QDateTime &when, const QLocale &locale)
{
    return withSkeleton("j", when, locale);
}

QString hourWithoutDayPeriod(const QDateTime &when, const QLocale &locale)
{
    // The pattern is worked out before formatPattern() takes the lock, and only the resulting
    // formatter is cached. "h a" is reduced to "h", while "HH" passes unchanged.
    return formatPattern(ClockFormats::withoutDayPeriod(patternFor("j", locale)), when, locale);
}

} // namespace DateFormats
