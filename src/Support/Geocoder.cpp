/*
 * Looks up places by name at the geocoding service and turns the JSON answer into a list. search()
 * sends what requestUrl() builds through the HTTP client, then passes the body to decode(),
 * reports the outcome to ReadFailures and calls the handler. No list means the request or its
 * decoding failed, whereas an empty list means an answer without usable places.
 */
#include "Support/Geocoder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

#include "Support/Endpoints.h"
#include "Support/ReadFailures.h"
#include "Support/StrictJson.h"

namespace {

Q_LOGGING_CATEGORY(lcGeocoder, "tamsel.geocoder")

constexpr std::chrono::milliseconds deadline{15000};
// 1 MiB, or 1048576 bytes; a longer answer fails the request before it is decoded.
constexpr qint64 maxAnswerBytes = 1 << 20;

} // namespace

Geocoder::Geocoder(HttpClient *http, QUrl base, QObject *parent)
    : QObject(parent)
    , m_http(http)
    , m_base(std::move(base))
{
}

QUrl Geocoder::requestUrl(const QString &text, int count) const
{
    // Keeps the language part of the locale: it_IT gives it. The C locale names no language, so
    // English is asked for.
    QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C"))
        language = QStringLiteral("en");
    // The endpoints row already holds the full path of the search, so none is added here.
    return HttpClient::buildUrl(m_base.isEmpty() ? Endpoints::base(Endpoints::geocoding) : m_base, QString(),
                                {{QStringLiteral("name"), text},
                                 {QStringLiteral("count"), QString::number(count)},
                                 {QStringLiteral("language"), language},
                                 {QStringLiteral("format"), QStringLiteral("json")}});
}

HttpCall Geocoder::search(const QString &text, int count, Handler handler)
{
    HttpRequest request;
    request.url = requestUrl(text, count);
    request.headers = {{"Accept", "application/json"}};
    request.deadline = deadline;
    request.maxBodySize = maxAnswerBytes;
    // No key goes with the request: redirects are followed as long as they stay as safe.
    request.redirects = HttpRequest::Redirects::HttpsOnly;
    HttpClient &http = m_http ? *m_http : HttpClient::shared();
    // Passing this object as context drops the handler once the Geocoder is destroyed. The lambda
    // itself holds no pointer to it, as decode() is static.
    return http.send(std::move(request), this, [handler = std::move(handler)](const HttpResponse &response) {
        std::optional<QList<GeocodedPlace>> places = response.ok() ? decode(response.body) : std::nullopt;
        ReadFailures::answer(lcGeocoder(), QStringLiteral("place search"), response, places.has_value());
        handler(std::move(places));
    });
}

std::optional<QList<GeocodedPlace>> Geocoder::decode(const QByteArray &body)
{
    const std::optional<QJsonObject> root = StrictJson::object(body);
    if (!root)
        return std::nullopt;
    const StrictJson::Field<QJsonArray> results = StrictJson::array(*root, QLatin1String("results"));
    if (!results.ok())
        return std::nullopt;
    QList<GeocodedPlace> places;
    // A missing results field leaves the value empty, so the loop runs over nothing and the answer
    // is an empty list, not a failure.
    for (const QJsonValue &item : results.value.value_or(QJsonArray())) {
        const StrictJson::Field<QJsonObject> entry = StrictJson::object(item);
        if (!entry.present())
            continue;
        const QJsonObject &o = *entry.value;
        const auto name = StrictJson::text(o, QLatin1String("name"));
        const auto lat = StrictJson::number(o, QLatin1String("latitude"));
        const auto lon = StrictJson::number(o, QLatin1String("longitude"));
        // Optional texts: absent or null reads as "", any other type leaves the place out.
        const auto timeZone = StrictJson::text(o, QLatin1String("timezone"));
        const auto country = StrictJson::text(o, QLatin1String("country"));
        const auto admin1 = StrictJson::text(o, QLatin1String("admin1"));
        if (!name.present() || !lat.present() || !lon.present() || !timeZone.ok() || !country.ok() || !admin1.ok())
            continue;
        GeocodedPlace place;
        place.name = name.value->trimmed();
        place.latitude = *lat.value;
        place.longitude = *lon.value;
        // The limits themselves are kept: latitude 90 passes, 90.5 drops the place. Trimming comes
        // first, so a name of blanks counts as empty.
        if (place.name.isEmpty() || std::abs(place.latitude) > 90 || std::abs(place.longitude) > 180)
            continue;
        place.timeZone = timeZone.value.value_or(QString());
        place.country = country.value.value_or(QString());
        place.admin1 = admin1.value.value_or(QString());
        places.append(place);
    }
    return places;
}
