/*
 * Works out how far the day or the night has run and keeps the result as one layout, which most
 * property getters read. update() rebuilds that layout from the service's snapshot and then emits
 * changed(); it runs on construction, on a minute tick, and when the snapshot or the mode changes.
 * A status change only emits, since the status is read straight from the service.
 */
#include "Widgets/Weather/SunModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Support/DateFormats.h"
#include "Support/MoonPhase.h"
#include "Widgets/Weather/SolarTimes.h"
#include "Widgets/Weather/WeatherService.h"

namespace {

constexpr qint64 daySeconds = 86400;

// Not clamped: before the start the result is negative, after the end above 1. A fixed mode leads
// there: in night mode at 15:00, with sunset at 20:00 and sunrise at 06:00, it is -5 / 10 = -0.5.
double progressBetween(const QDateTime &start, const QDateTime &end, const QDateTime &now)
{
    // Less than a second between the ends counts as one second.
    const double span = std::max<double>(1000, double(start.msecsTo(end)));
    return double(start.msecsTo(now)) / span;
}

} // namespace

SunModel::SunModel(QObject *parent)
    : SunModel(nullptr, nullptr, parent)
{
}

// Null arguments select the shared service and ticker. The service is held by reference and must
// outlive the model; the ticker sits in a QPointer, so the system clock takes over once it is
// gone.
SunModel::SunModel(WeatherService *service, ClockTicker *ticker, QObject *parent)
    : QObject(parent)
    , m_service(service ? *service : WeatherService::shared())
    , m_ticker(ticker ? ticker : &ClockTicker::shared())
    , m_subscription(m_ticker, ClockTicker::Period::Minute)
{
    connect(m_ticker, &ClockTicker::minuteTick, this, &SunModel::update);
    const auto now = [this] { update(m_ticker ? m_ticker->now() : QDateTime::currentDateTime()); };
    connect(&m_service, &WeatherService::snapshotChanged, this, now);
    connect(&m_service, &WeatherService::statusChanged, this, &SunModel::changed);
    now();
}

QString SunModel::mode() const
{
    switch (m_mode) {
    case Mode::day: return QStringLiteral("day");
    case Mode::night: return QStringLiteral("night");
    case Mode::adaptive: break;
    }
    return QStringLiteral("adaptive");
}

void SunModel::setMode(const QString &mode)
{
    // Every text other than "day" and "night" selects adaptive.
    const Mode wanted = mode == QLatin1String("day")     ? Mode::day
                        : mode == QLatin1String("night") ? Mode::night
                                                         : Mode::adaptive;
    if (wanted == m_mode)
        return;
    m_mode = wanted;
    update(m_ticker ? m_ticker->now() : QDateTime::currentDateTime());
}

bool SunModel::hasSnapshot() const
{
    return m_service.snapshot().has_value();
}

QString SunModel::status() const
{
    return m_service.status();
}

QString SunModel::noTimesText()
{
    return tr("No sunrise or sunset today");
}

void SunModel::update(const QDateTime &now)
{
    const std::optional<WeatherSnapshot> &s = m_service.snapshot();
    // Without a snapshot an empty layout replaces the old one, so no stale times remain.
    m_layout = s ? layout(m_mode, now, s->latitude, s->longitude, s->timeZone) : Layout{};
    emit changed();
}

SunModel::Layout SunModel::layout(Mode mode, const QDateTime &now, double latitude, double longitude,
                                  const QTimeZone &zone, const QLocale &locale)
{
    Layout l;
    const std::optional<SolarTimes::Times> today = SolarTimes::times(now, latitude, longitude, zone);
    if (!today)
        return l;
    l.hasTimes = true;

    // The moment of sunrise belongs to the day and the moment of sunset to the night, so adaptive
    // mode switches exactly at sunset.
    const bool isDay = today->sunrise <= now && now < today->sunset;
    l.night = mode == Mode::night || (mode == Mode::adaptive && !isDay);
    if (!l.night) {
        l.start = today->sunrise;
        l.end = today->sunset;
        l.startSymbol = QStringLiteral("sunrise.fill");
        l.endSymbol = QStringLiteral("sunset.fill");
        l.helpText = tr("Today, from sunrise to sunset");
    } else {
        if (now < today->sunrise) {
            // The night began yesterday.
            const auto yesterday = SolarTimes::times(now.addSecs(-daySeconds), latitude, longitude, zone);
            // Next to a polar period the neighbouring day may have no times; today's, moved by 24
            // hours, then stands in. The same holds for tomorrow below.
            l.start = yesterday ? yesterday->sunset : today->sunset.addSecs(-daySeconds);
            l.end = today->sunrise;
        } else {
            // Night mode also comes here during the day and then shows the coming night.
            const auto tomorrow = SolarTimes::times(now.addSecs(daySeconds), latitude, longitude, zone);
            l.start = today->sunset;
            l.end = tomorrow ? tomorrow->sunrise : today->sunrise.addSecs(daySeconds);
        }
        l.startSymbol = QStringLiteral("sunset.fill");
        l.endSymbol = QStringLiteral("sunrise.fill");
        const MoonPhase moon = MoonPhase::at(now);
        l.moonSymbol = moon.symbol();
        //: %1 is a percentage, without the % sign.
        l.litText = tr("%1% lit").arg(moon.litPercent());
        //: %1 is the moon phase's name, such as “Waxing Crescent”.
        l.helpText = tr("Tonight: %1, from sunset to sunrise").arg(moon.name());
    }
    l.progress = progressBetween(l.start, l.end, now);
    l.startText = DateFormats::shortTime(l.start, zone, locale);
    l.endText = DateFormats::shortTime(l.end, zone, locale);
    // By day the moon symbol is still empty and gets filled here, while litText stays empty.
    if (l.moonSymbol.isEmpty())
        l.moonSymbol = MoonPhase::at(now).symbol();
    return l;
}
