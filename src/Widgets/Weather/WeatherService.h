#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/Geocoder.h"
#include "Support/HttpClient.h"
#include "Support/Service.h"
#include "Widgets/Weather/WeatherSnapshot.h"

class Preferences;
class WeatherPrefs;
class QJSEngine;
class QQmlEngine;

// The forecast of the weather city for the weather tiles and the UV index tile: the city is
// found with the geocoder, the forecast asked of the forecast service at its coordinates, and
// the answer condensed into one snapshot. Only the newest refresh writes what it finds.
class WeatherService : public Service, public SharedInstance<WeatherService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The WeatherSnapshot, or undefined before the first forecast.
    Q_PROPERTY(QVariant snapshot READ snapshotValue NOTIFY snapshotChanged)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY snapshotChanged)
    // What the tiles show while there is no snapshot.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    using Clock = std::function<QDateTime()>;
    struct Options
    {
        Preferences *prefs = nullptr; // null: the shared ones
        Geocoder *geocoder = nullptr;
        HttpClient *http = nullptr;
        Clock now;                    // empty: the system clock
        std::chrono::milliseconds interval{1800000};
        std::chrono::milliseconds debounce{1000};
        std::optional<bool> samples;  // nothing: sampleMode()
        WeatherPrefs *settings = nullptr; // null: the shared ones
    };

    // The last city found, and where.
    struct Located
    {
        QString city;
        GeocodedPlace place;
    };

    static constexpr int geocoderResults = 10;

    explicit WeatherService(Options options, QObject *parent = nullptr);
    ~WeatherService() override;

    // Sample data instead of requests: the sample-data mode, unless an address is overridden.
    static bool sampleMode();

    const std::optional<WeatherSnapshot> &snapshot() const { return m_snapshot; }
    QVariant snapshotValue() const;
    bool hasSnapshot() const { return m_snapshot.has_value(); }
    QString status() const { return m_status; }
    const std::optional<Located> &located() const { return m_located; }
    // Whether a lookup or a forecast request is under way.
    bool isRefreshing() const;

    // A new forecast for the configured city.
    Q_INVOKABLE void refresh();
    // A new forecast for the given city text (nothing: the configured city).
    void refresh(const std::optional<QString> &city);

    // The forecast address for a place: lat first, four decimals, "." whatever the locale.
    static QUrl forecastUrl(double latitude, double longitude);
    static QByteArray userAgent();
    // Of the geocoder's places, the one whose full text is the stored city text, else the first.
    static std::optional<GeocodedPlace> choose(const QList<GeocodedPlace> &places, const QString &city);
    // The place's own zone when it names a known one, else the system's.
    static QTimeZone zoneOf(const GeocodedPlace &place);

signals:
    void snapshotChanged();
    void statusChanged();

private:
    bool needed() const override { return !m_samples && Service::needed(); }
    void onStart() override;
    void onStop() override;
    void poll() override { refresh(std::nullopt); }
    void cityChanged();
    void forecast(quint64 generation, const QString &city, const GeocodedPlace &place);
    void failed();
    void setSnapshot(const std::optional<WeatherSnapshot> &snapshot);
    void setStatus(const QString &status);

    Preferences &m_prefs;
    WeatherPrefs &m_settings;
    Geocoder *m_geocoder;
    HttpClient &m_http;
    Clock m_now;
    bool m_samples = false;
    std::chrono::milliseconds m_interval;

    std::optional<WeatherSnapshot> m_snapshot;
    QString m_status;
    std::optional<Located> m_located;

    QString m_lastCity;
    QString m_pendingCity;
    QTimer m_debounce;
    QDateTime m_lastRefresh;

    quint64 m_generation = 0;
    HttpCall m_lookup;
    HttpCall m_call;
};
