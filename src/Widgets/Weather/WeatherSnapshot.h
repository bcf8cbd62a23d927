#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One forecast as the weather tiles and the UV index tile read it. Temperatures in degrees
// Celsius, wind speed in metres per second, wind direction in degrees it comes from.
struct WeatherSnapshot
{
    Q_GADGET
    QML_VALUE_TYPE(weatherSnapshot)
    QML_UNCREATABLE("Published by WeatherService")
    Q_PROPERTY(QString place MEMBER place CONSTANT)
    Q_PROPERTY(double temperature MEMBER temperature CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    // Optional values are undefined in QML when missing.
    Q_PROPERTY(QVariant windSpeed READ windSpeedValue CONSTANT)
    Q_PROPERTY(QVariant windDirection READ windDirectionValue CONSTANT)
    Q_PROPERTY(double latitude MEMBER latitude CONSTANT)
    Q_PROPERTY(double longitude MEMBER longitude CONSTANT)
    Q_PROPERTY(QString timeZone READ timeZoneId CONSTANT)
    Q_PROPERTY(QVariant uvNow READ uvNowValue CONSTANT)
    Q_PROPERTY(QVariant uvPeakValue READ uvPeakValue CONSTANT)
    Q_PROPERTY(QVariant uvPeakDate READ uvPeakDate CONSTANT)

public:
    struct Day
    {
        QDateTime date; // start of the day in the place's zone
        QString weekday;
        QString symbol;
        double high = 0;

        bool operator==(const Day &) const = default;
    };
    struct Hour
    {
        QDateTime date;
        QString label; // "Now" for the first entry, else the hour in the place's zone
        QString symbol;
        double temperature = 0;

        bool operator==(const Hour &) const = default;
    };
    struct UvPeak
    {
        double value = 0;
        QDateTime date;

        bool operator==(const UvPeak &) const = default;
    };

    QString place;
    double temperature = 0;
    QString symbol;
    QList<Day> days;   // at most 4, earliest first
    QList<Hour> hours; // at most 7
    std::optional<double> windSpeed;
    std::optional<double> windDirection;
    double latitude = 0;
    double longitude = 0;
    QTimeZone timeZone;
    std::optional<double> uvNow;
    std::optional<UvPeak> uvPeak;

    bool operator==(const WeatherSnapshot &) const = default;

    // The time of day alone in the locale's short style, in the place's time zone: "13:00".
    Q_INVOKABLE QString shortTime(const QDateTime &when) const;
    QString shortTime(const QDateTime &when, const QLocale &locale) const;

    QVariant windSpeedValue() const;
    QVariant windDirectionValue() const;
    QString timeZoneId() const { return QString::fromUtf8(timeZone.id()); }
    QVariant uvNowValue() const;
    QVariant uvPeakValue() const;
    QVariant uvPeakDate() const;
};
