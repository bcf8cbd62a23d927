#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class WeatherService;

// What the weather, hourly and wind tiles show of the weather service's snapshot, as texts
// ready to lay out; the placeholder's status while there is none.
class WeatherModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY changed)
    Q_PROPERTY(QString place READ place NOTIFY changed)
    // The days after today, at most three: {weekday, symbol, highText}.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    // {label, symbol, temperatureText, isNow}
    Q_PROPERTY(QVariantList hours READ hours NOTIFY changed)
    Q_PROPERTY(QString windSpeedText READ windSpeedText NOTIFY changed)
    Q_PROPERTY(QString windDirectionText READ windDirectionText NOTIFY changed)
    Q_PROPERTY(bool hasWindDirection READ hasWindDirection NOTIFY changed)
    // Degrees to turn an up-pointing arrow so it points where the wind blows to.
    Q_PROPERTY(double arrowRotation READ arrowRotation NOTIFY changed)

public:
    explicit WeatherModel(QObject *parent = nullptr);
    // Tests: another service.
    explicit WeatherModel(WeatherService *service, QObject *parent = nullptr);

    bool hasSnapshot() const;
    QString status() const;
    QString symbol() const;
    QString temperatureText() const;
    QString place() const;
    QVariantList days() const;
    QVariantList hours() const;
    QString windSpeedText() const;
    QString windDirectionText() const;
    bool hasWindDirection() const;
    double arrowRotation() const;

    // A click on the weather tile.
    Q_INVOKABLE void refresh();

    // Whole degrees, halves away from zero: "3°", "-3°", "0°"; "—" for what no integer holds.
    static QString temperatureText(double celsius);
    // Metres per second as whole kilometres per hour: "14 km/h"; "—" when missing.
    static QString windSpeedText(std::optional<double> metresPerSecond);
    // The eight-point name of a direction in degrees ("NE"); empty for a non-finite one.
    static QString compassPoint(double degrees);
    // "SW wind", or "Wind" when the direction is missing or not finite.
    static QString windDirectionText(std::optional<double> degrees);

signals:
    void changed();

private:
    WeatherService &m_service;
};
