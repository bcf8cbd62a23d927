#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

#include "Support/HttpClient.h"

// One place found by the geocoding service.
struct GeocodedPlace
{
    QString name;
    QString admin1;    // region or state; may be empty
    QString country;   // may be empty
    QString timeZone;  // IANA identifier; may be empty
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeocodedPlace &) const = default;
};

// Place-name search over HTTPS (the Open-Meteo geocoding interface shape):
//   <base>?name=<text>&count=<n>&language=<xx>&format=json
// answered by {"results": [{"name", "latitude", "longitude", "timezone", "country",
// "admin1", ...}]}; a search that finds nothing leaves "results" out.
class Geocoder : public QObject
{
    Q_OBJECT
public:
    // nothing: the request or its answer failed; a list (maybe empty): what was found.
    using Handler = std::function<void(std::optional<QList<GeocodedPlace>>)>;

    // `http` null means the shared client; `base` empty means the geocoding row of the
    // endpoints table, read at each request.
    explicit Geocoder(HttpClient *http = nullptr, QUrl base = {}, QObject *parent = nullptr);

    // Starts a search; the handler runs later on this object's thread, exactly once, unless
    // the call is cancelled first (then it never runs).
    HttpCall search(const QString &text, int count, Handler handler);

    // Decodes one answer. Strict: the top level must be an object and "results", when present,
    // an array; a result whose name, latitude or longitude is missing or of the wrong type, or
    // whose optional texts are not texts, is left out. Nothing for an unreadable answer.
    static std::optional<QList<GeocodedPlace>> decode(const QByteArray &body);

    QUrl requestUrl(const QString &text, int count) const;

private:
    HttpClient *m_http;
    QUrl m_base;
};
