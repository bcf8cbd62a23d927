/*
 * Turns raw readings into display text, colours and chart geometry through static functions that
 * keep no reading between calls. Text that ICU has to word goes through a formatter cache that
 * lives as long as the process and is locked for each use; other text comes from QLocale, the
 * translations or plain string building. Values that are not numbers or lie out of range are bent
 * to something drawable before they become a coordinate or a whole number. The byte functions
 * build on each other: a rate is truncated, then worded as a file size.
 */
#include "Widgets/System/SystemFormats.h"

#include <QHash>
#include <QLocale>
#include <QMutex>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Support/DateFormats.h"
#include "Support/QmlSupport.h"
#include "Platform/Rounding.h"

SystemFormats *SystemFormats::create(QQmlEngine *, QJSEngine *)
{
    // The object has static storage and goes to whichever engine asks, so no engine may delete it.
    static SystemFormats instance;
    return qmlSingleton(instance);
}

const QColor SystemFormats::green(0x34, 0xC7, 0x59);
const QColor SystemFormats::yellow(0xFF, 0xCC, 0x00);
const QColor SystemFormats::red(0xFF, 0x3B, 0x30);
const QColor SystemFormats::orange(0xFF, 0x95, 0x00);
const QColor SystemFormats::blue(0x00, 0x7A, 0xFF);
const QColor SystemFormats::cyan(0x32, 0xAD, 0xE6);
const QColor SystemFormats::purple(0xAF, 0x52, 0xDE);
const QColor SystemFormats::indigo(0x58, 0x56, 0xD6);
const QColor SystemFormats::teal(0x30, 0xB0, 0xC7);
const QColor SystemFormats::gray(0x8E, 0x8E, 0x93);

namespace {

using DateFormats::fromIcu;
using DateFormats::icuLocale;

// ICU formatters are costly to build and not safe to share between threads: one per locale,
// used under a lock.
template <typename Formatter>
class PerLocale
{
public:
    using Make = std::unique_ptr<Formatter> (*)(const icu::Locale &);
    explicit PerLocale(Make make) : m_make(make) {}

    // Runs `use` while the lock is held, so `use` must not call back into the same cache: the
    // mutex is not recursive. The text is empty when no formatter could be built.
    template <typename Use>
    QString with(Use use)
    {
        const QLocale locale;
        QMutexLocker lock(&m_mutex);
        // Keyed by language tag, so a new default locale gets its own formatter beside the earlier
        // ones. A failed build leaves the slot null and is tried again on the next call.
        auto &slot = m_formatters[locale.bcp47Name()];
        if (!slot)
            slot = m_make(icuLocale(locale));
        return slot ? use(*slot) : QString();
    }

private:
    Make m_make;
    QMutex m_mutex;
    QHash<QString, std::shared_ptr<Formatter>> m_formatters;
};

std::unique_ptr<icu::NumberFormat> makePercent(const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // Owned before the status is checked, so the failure path leaks nothing.
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createPercentInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    f->setMaximumFractionDigits(0);
    return f;
}

std::unique_ptr<icu::MeasureFormat> makeMeasure(const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto f = std::make_unique<icu::MeasureFormat>(locale, UMEASFMT_WIDTH_NARROW, status);
    return U_SUCCESS(status) ? std::move(f) : nullptr;
}

} // namespace

int SystemFormats::wholePercent(double fraction)
{
    // 0.125 becomes 12.5 and then 13; -0.125 becomes -13.
    return int(roundHalfAwayFromZero(fraction * 100));
}

QString SystemFormats::percent(double fraction)
{
    return QString::number(wholePercent(fraction)) + QLatin1Char('%');
}

QString SystemFormats::localePercent(double fraction)
{
    static PerLocale<icu::NumberFormat> formats(&makePercent);
    // ICU would write infinity or NaN as a symbol, so both are shown as zero percent.
    const double value = std::isfinite(fraction) ? fraction : 0;
    return formats.with([&](icu::NumberFormat &f) {
        icu::UnicodeString text;
        f.format(value, text);
        return fromIcu(text);
    });
}

QString SystemFormats::fileBytes(double bytes)
{
    const qint64 whole = clampedToInteger(bytes, 0, std::numeric_limits<qint64>::max());
    const QLocale locale;
    // Qt words zero as "0 bytes"; a rate of nothing reads better in the unit small rates use.
    if (whole == 0)
        return locale.toString(0) + QStringLiteral(" kB");
    // Two decimals from the first unit above bytes: 1500 is "1.50 kB" in English.
    return locale.formattedDataSize(whole, 2, QLocale::DataSizeSIFormat);
}

QString SystemFormats::memoryBytes(double bytes)
{
    const qint64 whole = clampedToInteger(bytes, 0, std::numeric_limits<qint64>::max());
    // Qt words every count of bytes with one form ("0 байты"); the catalogue has each plural.
    if (whole < 1024)
        return tr("%n bytes", nullptr, int(whole));
    // From 1024 on Qt does the wording, so 1536 is "1.50 KB" in English. Smaller counts went
    // through the translations above, where they fit an int.
    return QLocale().formattedDataSize(whole, 2, QLocale::DataSizeTraditionalFormat);
}

QString SystemFormats::rate(double bytesPerSecond)
{
    // Truncated first, so a part of a byte never counts: 999.9 is worded as 999 bytes and 0.7 as
    // "0 kB/s".
    return fileBytes(std::trunc(bytesPerSecond)) + QStringLiteral("/s");
}

QColor SystemFormats::cpuTint(double load, const QColor &widgetTint)
{
    // Tested before the tint, so a tint cannot hide a heavy load. At 0.6 a tinted gauge keeps its
    // tint and an untinted one is yellow; at 0.85 both are red.
    if (load >= 0.8)
        return red;
    if (widgetTint.isValid())
        return widgetTint;
    return load >= 0.5 ? yellow : green;
}

QColor SystemFormats::loadColor(double load)
{
    if (load < 0.5)
        return green;
    return load < 0.8 ? yellow : red;
}

QString SystemFormats::batterySymbol(int level, bool charging)
{
    if (charging)
        return QStringLiteral("battery.100.bolt");
    // The limits lie halfway between the steps, so a level takes the nearest one: 12 gives "0", 13
    // gives "25" and 88 gives "100".
    const char *step = level <= 12 ? "0" : level <= 37 ? "25" : level <= 62 ? "50" : level <= 87 ? "75" : "100";
    return QStringLiteral("battery.") + QLatin1String(step);
}

QList<QPointF> SystemFormats::chartPoints(const QList<qreal> &values, qreal width, qreal height)
{
    QList<QPointF> points;
    const qsizetype n = values.size();
    // A single value has no spacing: the division by n - 1 below would be by zero.
    if (n < 2)
        return points;
    points.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // NaN needs its own test because std::clamp lets it through.
        const qreal v = std::isnan(values[i]) ? 0 : std::clamp<qreal>(values[i], 0, 1);
        // y grows downwards, hence 1 - v. Three values across a width of 100 land at x 0, 50 and
        // 100; a value of 0.25 in a height of 40 lands at y 30.
        points.append(QPointF(qreal(i) * width / qreal(n - 1), height * (1 - v)));
    }
    return points;
}

double SystemFormats::networkScale(const QList<qreal> &download, const QList<qreal> &upload)
{
    // Starting at 1 keeps the scale a usable divisor for scaled() when both lists are empty or
    // zero. NaN never wins the comparison.
    double scale = 1;
    for (const QList<qreal> *list : {&download, &upload})
        for (qreal v : *list)
            if (v > scale)
                scale = v;
    return scale;
}

QList<qreal> SystemFormats::scaled(const QList<qreal> &values, double scale)
{
    QList<qreal> out;
    out.reserve(values.size());
    for (qreal v : values)
        out.append(scale > 0 ? v / scale : 0);
    return out;
}

qreal SystemFormats::coreBarHeight(double load, qreal full)
{
    const double share = std::isnan(load) ? 0 : std::clamp(load, 0.0, 1.0);
    // An idle core still shows a stub: with a full height of 20, a load of 0.05 would be 1 and is
    // raised to 2.
    return std::max<qreal>(2, share * full);
}

qreal SystemFormats::usageWidth(double value, qreal width)
{
    return (std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0)) * width;
}

QString SystemFormats::uptime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("—");
    // The upper bound keeps each part within the int32_t that ICU is given below.
    const qint64 minutesTotal = clampedToInteger(seconds / 60, 0, std::numeric_limits<qint32>::max());
    // 273600 seconds are 4560 minutes: 3 days, 4 hours and 0 minutes.
    const qint64 parts[3] = {minutesTotal / 1440, minutesTotal / 60 % 24, minutesTotal % 60};
    // The largest unit that is not zero and the one after it, as "3d 4h"; zeros are left out.
    int first = 0;
    // Stops at the minutes even when they are zero, so less than a minute after boot still has one
    // figure to show.
    while (first < 2 && parts[first] == 0)
        ++first;
    static PerLocale<icu::MeasureFormat> formats(&makeMeasure);
    const QString text = formats.with([&](icu::MeasureFormat &f) -> QString {
        UErrorCode status = U_ZERO_ERROR;
        icu::MeasureUnit *(*units[3])(UErrorCode &) = {&icu::MeasureUnit::createDay, &icu::MeasureUnit::createHour,
                                                       &icu::MeasureUnit::createMinute};
        std::vector<icu::Measure> measures;
        // The window is fixed at two units: 1 day, 0 hours and 5 minutes gives the day alone, not
        // the day and the minutes.
        for (int i = first; i < std::min(first + 2, 3); ++i) {
            if (parts[i] == 0 && i != first)
                continue;
            // The measure adopts the unit made here and deletes it. ICU calls do nothing once the
            // status has failed, so one check after formatting is enough.
            measures.emplace_back(icu::Formattable(int32_t(parts[i])), units[i](status), status);
        }
        icu::UnicodeString out;
        icu::FieldPosition pos;
        f.formatMeasures(measures.data(), int32_t(measures.size()), out, pos, status);
        return U_SUCCESS(status) ? fromIcu(out) : QString();
    });
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QString SystemFormats::loadAverageText(const std::array<double, 3> &load)
{
    const QLocale locale;
    QStringList parts;
    for (double v : load)
        parts.append(locale.toString(std::isfinite(v) ? v : 0, 'f', 2));
    return parts.join(QLatin1Char(' '));
}
