/*
 * Turns the current and the peak UV index of the weather snapshot into the texts, colour and gauge
 * value of a tile. Nothing is cached: each property getter runs texts() again on the service's
 * present snapshot and status, so a read after changed() gets the new values. The level follows
 * the rounded index, the gauge the unrounded one.
 */
#include "Widgets/Weather/UVIndexModel.h"

#include "Support/DateFormats.h"
#include "Platform/Rounding.h"
#include "Widgets/Weather/WeatherService.h"

UVIndexModel::UVIndexModel(QObject *parent)
    : UVIndexModel(nullptr, QLocale(), parent)
{
}

// A null service selects the shared one. It is held by reference and must outlive the model. Both
// service signals are forwarded, because the placeholder depends on the status as well as on the
// snapshot.
UVIndexModel::UVIndexModel(WeatherService *service, QLocale locale, QObject *parent)
    : QObject(parent)
    , m_service(service ? *service : WeatherService::shared())
    , m_locale(std::move(locale))
{
    connect(&m_service, &WeatherService::snapshotChanged, this, &UVIndexModel::changed);
    connect(&m_service, &WeatherService::statusChanged, this, &UVIndexModel::changed);
}

std::optional<qint64> UVIndexModel::rounded(double index)
{
    return roundedToInteger(index);
}

// Takes the rounded index so that the level agrees with the number shown: 5.5 rounds to 6 and is
// high, although the raw value is still below 6. Everything below 3 is low.
UVLevel UVIndexModel::level(qint64 roundedIndex)
{
    if (roundedIndex < 3)
        return UVLevel::low;
    if (roundedIndex < 6)
        return UVLevel::moderate;
    if (roundedIndex < 8)
        return UVLevel::high;
    if (roundedIndex < 11)
        return UVLevel::veryHigh;
    return UVLevel::extreme;
}

QString UVIndexModel::title(UVLevel level)
{
    switch (level) {
    case UVLevel::low:
        return tr("Low");
    case UVLevel::moderate:
        return tr("Moderate");
    case UVLevel::high:
        return tr("High");
    case UVLevel::veryHigh:
        return tr("Very high");
    case UVLevel::extreme:
        return tr("Extreme");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QColor UVIndexModel::color(UVLevel level)
{
    switch (level) {
    case UVLevel::low:
        return QColor(0x34, 0xC7, 0x59);
    case UVLevel::moderate:
        return QColor(0xFF, 0xCC, 0x00);
    case UVLevel::high:
        return QColor(0xFF, 0x95, 0x00);
    case UVLevel::veryHigh:
        return QColor(0xFF, 0x3B, 0x30);
    case UVLevel::extreme:
        return QColor(0xAF, 0x52, 0xDE);
    }
    return {};
}

// An index of 5.5 gives 0.5; 11 and above give a full gauge.
double UVIndexModel::gauge(double index)
{
    return std::min(index / 11.0, 1.0);
}

QString UVIndexModel::time(const QDateTime &when, const QTimeZone &zone, const QLocale &locale)
{
    return DateFormats::shortTime(when, zone, locale);
}

UVIndexModel::Texts UVIndexModel::texts(const std::optional<WeatherSnapshot> &snapshot, const QString &status,
                                        const QLocale &locale)
{
    Texts texts;
    // Empty without a snapshot, without a current index, or when the index cannot be rounded; all
    // three cases end in the placeholder.
    const std::optional<qint64> index = snapshot && snapshot->uvNow ? rounded(*snapshot->uvNow) : std::nullopt;
    if (!index) {
        // A value no integer holds counts as no value.
        texts.placeholder = snapshot ? tr("No UV data") : status;
        return texts;
    }
    const UVLevel now = level(*index);
    texts.hasValue = true;
    texts.indexText = QString::number(*index);
    //: %1 is the UV level's name, such as “Moderate”.
    texts.levelLine = tr("UV · %1").arg(title(now));
    texts.levelColor = color(now);
    texts.gaugeValue = gauge(*snapshot->uvNow);
    if (snapshot->uvPeak) {
        // A peak that cannot be rounded leaves this line empty and does not affect the current
        // value above.
        if (const auto peak = rounded(snapshot->uvPeak->value))
            //: %1 is the day's highest UV index, a number; %2 the time it is reached.
            texts.peakLine = tr("Peak %1 · %2").arg(*peak).arg(time(snapshot->uvPeak->date, snapshot->timeZone, locale));
    }
    return texts;
}

UVIndexModel::Texts UVIndexModel::current() const
{
    return texts(m_service.snapshot(), m_service.status(), m_locale);
}

bool UVIndexModel::hasValue() const
{
    return current().hasValue;
}

QString UVIndexModel::placeholder() const
{
    return current().placeholder;
}

QString UVIndexModel::indexText() const
{
    return current().indexText;
}

QString UVIndexModel::levelLine() const
{
    return current().levelLine;
}

QColor UVIndexModel::levelColor() const
{
    return current().levelColor;
}

double UVIndexModel::gaugeValue() const
{
    return current().gaugeValue;
}

QString UVIndexModel::peakLine() const
{
    return current().peakLine;
}

void UVIndexModel::refresh()
{
    m_service.refresh(std::nullopt);
}
