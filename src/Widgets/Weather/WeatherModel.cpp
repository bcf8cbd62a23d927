/*
 * Presents the weather service's snapshot as ready-made texts and lists for QML. Nothing is stored
 * here: the getters read the snapshot on every call and give an empty, false or zero result while
 * there is none, and both service signals are passed on as changed(). The static functions do the
 * formatting and have a substitute for values that are absent or cannot be rounded.
 */
#include "Widgets/Weather/WeatherModel.h"

#include <QCoreApplication>

#include <cmath>

#include "Platform/Rounding.h"
#include "Widgets/Weather/WeatherService.h"

WeatherModel::WeatherModel(QObject *parent)
    : WeatherModel(nullptr, parent)
{
}

// A null service selects the shared one, which is held by reference and must outlive the model.
WeatherModel::WeatherModel(WeatherService *service, QObject *parent)
    : QObject(parent)
    , m_service(service ? *service : WeatherService::shared())
{
    connect(&m_service, &WeatherService::snapshotChanged, this, &WeatherModel::changed);
    connect(&m_service, &WeatherService::statusChanged, this, &WeatherModel::changed);
}

bool WeatherModel::hasSnapshot() const
{
    return m_service.snapshot().has_value();
}

QString WeatherModel::status() const
{
    return m_service.status();
}

QString WeatherModel::symbol() const
{
    return hasSnapshot() ? m_service.snapshot()->symbol : QString();
}

QString WeatherModel::temperatureText() const
{
    return hasSnapshot() ? temperatureText(m_service.snapshot()->temperature) : QString();
}

QString WeatherModel::place() const
{
    return hasSnapshot() ? m_service.snapshot()->place : QString();
}

QVariantList WeatherModel::days() const
{
    QVariantList list;
    if (!hasSnapshot())
        return list;
    const QList<WeatherSnapshot::Day> &days = m_service.snapshot()->days;
    // Index 0, the first forecast day, is left out; at most three days, 1 to 3, follow.
    for (qsizetype i = 1; i < std::min<qsizetype>(days.size(), 4); ++i) {
        list.append(QVariantMap{{QStringLiteral("weekday"), days[i].weekday},
                                {QStringLiteral("symbol"), days[i].symbol},
                                {QStringLiteral("highText"), temperatureText(days[i].high)}});
    }
    return list;
}

QVariantList WeatherModel::hours() const
{
    QVariantList list;
    if (!hasSnapshot())
        return list;
    // Must be the same context and text as in Forecast::hours(), since comparing the labels is how
    // the current hour is recognised.
    const QString now = QCoreApplication::translate("WeatherService", "Now");
    for (const WeatherSnapshot::Hour &hour : m_service.snapshot()->hours) {
        list.append(QVariantMap{{QStringLiteral("label"), hour.label},
                                {QStringLiteral("symbol"), hour.symbol},
                                {QStringLiteral("temperatureText"), temperatureText(hour.temperature)},
                                {QStringLiteral("isNow"), hour.label == now}});
    }
    return list;
}

QString WeatherModel::windSpeedText() const
{
    return hasSnapshot() ? windSpeedText(m_service.snapshot()->windSpeed) : QString();
}

QString WeatherModel::windDirectionText() const
{
    return hasSnapshot() ? windDirectionText(m_service.snapshot()->windDirection) : QString();
}

bool WeatherModel::hasWindDirection() const
{
    // NAN stands in for an absent direction: compassPoint() answers every value that is not finite
    // with an empty string.
    return hasSnapshot() && !compassPoint(m_service.snapshot()->windDirection.value_or(NAN)).isEmpty();
}

double WeatherModel::arrowRotation() const
{
    // This check also ensures that the optional dereferenced below holds a value.
    if (!hasWindDirection())
        return 0;
    // The direction says where the wind comes from, the arrow where it blows to: 270 becomes 450
    // and is reduced to 90.
    return std::fmod(*m_service.snapshot()->windDirection + 180, 360);
}

void WeatherModel::refresh()
{
    m_service.refresh();
}

QString WeatherModel::temperatureText(double celsius)
{
    const std::optional<qint64> whole = roundedToInteger(celsius);
    return whole ? tr("%1°").arg(*whole) : QStringLiteral("—");
}

QString WeatherModel::windSpeedText(std::optional<double> metresPerSecond)
{
    // Rounded only after the conversion: 5.4 m/s is 19.44 and shows as 19, whereas rounding first
    // would give 18.
    const std::optional<qint64> kmh = metresPerSecond ? roundedToInteger(*metresPerSecond * 3.6) : std::nullopt;
    //: %1 is a wind speed, a number.
    return kmh ? tr("%1 km/h").arg(*kmh) : QStringLiteral("—");
}

QString WeatherModel::compassPoint(double degrees)
{
    // Only marked for translation here; tr() looks the chosen name up on each call.
    static const char *const names[] = {
        QT_TR_NOOP("N"), QT_TR_NOOP("NE"), QT_TR_NOOP("E"), QT_TR_NOOP("SE"),
        QT_TR_NOOP("S"), QT_TR_NOOP("SW"), QT_TR_NOOP("W"), QT_TR_NOOP("NW"),
    };
    if (!std::isfinite(degrees))
        return {};
    // Into [0, 360) first, so no negative remainder can index the names.
    double normal = std::fmod(degrees, 360);
    if (normal < 0)
        normal += 360;
    // Each name covers 45 degrees centred on its point. 350 / 45 is about 7.8, rounds to 8 and
    // wraps to 0, "N"; -45 has become 315, which is step 7, "NW".
    const std::optional<qint64> step = roundedToInteger(normal / 45);
    return step ? tr(names[*step % 8]) : QString();
}

QString WeatherModel::windDirectionText(std::optional<double> degrees)
{
    // An absent direction and one that is not finite both end in the plain word.
    const QString point = degrees ? compassPoint(*degrees) : QString();
    if (point.isEmpty())
        return tr("Wind");
    //: %1 is a compass point, as in “NE wind”.
    return tr("%1 wind").arg(point);
}
