/*
 * Decides how a battery reading is presented: its colour, its tooltip and its status line. The
 * working versions take a reading and a time, so their result depends on the arguments and the
 * locale or translation alone. The overloads for QML rebuild the reading from a map made by
 * DeviceBatteryService::entries() and pass the current time. Freshness is asked first throughout,
 * since an old level must not look like a present one.
 */
#include "Widgets/Devices/DevicesRules.h"

#include <QCoreApplication>
#include <QLocale>
#include <QVariantMap>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>

#include "Support/QmlSupport.h"

DevicesRules *DevicesRules::create(QQmlEngine *, QJSEngine *)
{
    // Built at the first call and static, so nothing may delete it.
    static DevicesRules instance;
    return qmlSingleton(instance);
}

namespace {

const QColor kGray(0x8E, 0x8E, 0x93);
const QColor kGreen(0x34, 0xC7, 0x59);
const QColor kRed(0xFF, 0x3B, 0x30);
const QColor kOrange(0xFF, 0x95, 0x00);

} // namespace

// The order of the tests sets their priority: an old reading is gray even if it was charging, and
// a charging device is green even at 5 percent. With a threshold of 50, levels up to 19 are red,
// 20 to 49 orange and 50 or more green. A threshold of 20 or less leaves no room for orange.
QColor DevicesRules::tint(const DeviceBattery &reading, int threshold, const QDateTime &now)
{
    if (!reading.isFresh(now))
        return kGray;
    if (reading.isCharging)
        return kGreen;
    if (reading.level <= 19)
        return kRed;
    if (reading.level < threshold)
        return kOrange;
    return kGreen;
}

QString DevicesRules::relative(const QDateTime &time, const QDateTime &now)
{
    // The largest unit that is at least one whole step away, as people say it.
    const double seconds = double(now.secsTo(time));
    // The sign of seconds is kept for the wording, negative being the past; only the choice of
    // unit uses the distance.
    const double away = std::abs(seconds);
    struct Step
    {
        double length;
        URelativeDateTimeUnit unit;
    };
    // Must run from longest to shortest, as the first step that fits is taken. Months count as 30
    // days and years as 365, so 364 days come out as 12 months.
    static const Step steps[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH}, {7 * 86400.0, UDAT_REL_UNIT_WEEK},
        {86400.0, UDAT_REL_UNIT_DAY},        {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE},
    };
    // Stays in use when the distance is under a minute and no step fits.
    double amount = std::trunc(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step &step : steps) {
        if (away >= step.length) {
            // Cut toward zero, so a unit counts only once complete: 5400 seconds ago is -5400 /
            // 3600 = -1.5, which becomes -1 hour.
            amount = std::trunc(seconds / step.length);
            unit = step.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    // Named where a name exists ("yesterday", "now"), numeric otherwise.
    formatter.format(amount, unit, text, status);
    if (U_FAILURE(status))
        return {};
    // The length is passed along because the buffer of an ICU string need not end in a null.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.getBuffer()), text.length());
}

QString DevicesRules::help(const DeviceBattery &reading, const QDateTime &now)
{
    // A fresh reading shows just name and level; an older one also says when it was read.
    if (reading.isFresh(now))
        return reading.name + QStringLiteral(" · ") + QString::number(reading.level) + QStringLiteral("%");
    //: %1 is a device's name, %2 its charge in percent, %3 a relative time, such as “5 minutes ago”.
    return tr("%1 · %2% when last read, %3").arg(reading.name).arg(reading.level).arg(relative(reading.updated, now));
}

QString DevicesRules::status(const DeviceBattery &reading, const QDateTime &now)
{
    if (reading.isFresh(now))
        //: %1 is a relative time, such as “5 minutes ago”.
        return tr("Updated %1").arg(relative(reading.updated, now));
    //: %1 is a relative time, such as “5 minutes ago”.
    return tr("Not connected · last read %1").arg(relative(reading.updated, now));
}

// The reverse of entries(), without the symbol. A missing key gives an empty or zero value, and a
// missing time is invalid, so such a reading is never fresh and is tinted gray.
DeviceBattery DevicesRules::fromEntry(const QVariantMap &reading)
{
    return {reading.value(QStringLiteral("name")).toString(), reading.value(QStringLiteral("level")).toInt(),
            reading.value(QStringLiteral("charging")).toBool(), reading.value(QStringLiteral("updated")).toDateTime()};
}

QColor DevicesRules::tint(const QVariantMap &reading, int threshold)
{
    // The clock is read at the call, so the same entry can turn gray later without having changed.
    return tint(fromEntry(reading), threshold, QDateTime::currentDateTime());
}

bool DevicesRules::isFresh(const QVariantMap &reading)
{
    return fromEntry(reading).isFresh(QDateTime::currentDateTime());
}

QString DevicesRules::help(const QVariantMap &reading)
{
    return help(fromEntry(reading), QDateTime::currentDateTime());
}

QString DevicesRules::status(const QVariantMap &reading)
{
    return status(fromEntry(reading), QDateTime::currentDateTime());
}
