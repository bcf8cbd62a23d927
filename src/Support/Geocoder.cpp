#include "Support/Geocoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <cmath>

#include "Support/Endpoints.h"

namespace {

constexpr int transferTimeoutMs = 15000;
constexpr qint64 maxAnswerBytes = 1 << 20;
constexpr const char *cancelledProperty = "tamselCancelled";

QNetworkAccessManager *sharedNetwork()
{
    static QNetworkAccessManager *network = new QNetworkAccessManager();
    return network;
}

// An optional text field: absent or null gives "", any other non-text fails.
bool optionalText(const QJsonObject &o, const char *key, QString &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

} // namespace

Geocoder::Geocoder(QNetworkAccessManager *network, QUrl base, QObject *parent)
    : QObject(parent)
    , m_network(network ? network : sharedNetwork())
    , m_base(std::move(base))
{
}

QUrl Geocoder::requestUrl(const QString &text, int count) const
{
    QUrl url = m_base.isEmpty() ? Endpoints::base(Endpoints::geocoding) : m_base;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    query.addQueryItem(QStringLiteral("count"), QString::number(count));
    QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C"))
        language = QStringLiteral("en");
    query.addQueryItem(QStringLiteral("language"), language);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    url.setQuery(query);
    return url;
}

QPointer<QNetworkReply> Geocoder::search(const QString &text, int count, Handler handler)
{
    QNetworkRequest request(requestUrl(text, count));
    request.setTransferTimeout(transferTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, handler = std::move(handler)] {
        reply->deleteLater();
        if (reply->property(cancelledProperty).toBool())
            return;
        if (reply->error() != QNetworkReply::NoError) {
            handler(std::nullopt);
            return;
        }
        handler(decode(reply->read(maxAnswerBytes)));
    });
    return reply;
}

std::optional<QList<GeocodedPlace>> Geocoder::decode(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue results = root.value(QLatin1String("results"));
    QList<GeocodedPlace> places;
    if (results.isUndefined() || results.isNull())
        return places;
    if (!results.isArray())
        return std::nullopt;
    for (const QJsonValue &item : results.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject o = item.toObject();
        const QJsonValue name = o.value(QLatin1String("name"));
        const QJsonValue lat = o.value(QLatin1String("latitude"));
        const QJsonValue lon = o.value(QLatin1String("longitude"));
        if (!name.isString() || !lat.isDouble() || !lon.isDouble())
            continue;
        GeocodedPlace place;
        place.name = name.toString().trimmed();
        place.latitude = lat.toDouble();
        place.longitude = lon.toDouble();
        if (place.name.isEmpty() || !std::isfinite(place.latitude) || !std::isfinite(place.longitude)
            || std::abs(place.latitude) > 90 || std::abs(place.longitude) > 180)
            continue;
        if (!optionalText(o, "timezone", place.timeZone) || !optionalText(o, "country", place.country)
            || !optionalText(o, "admin1", place.admin1))
            continue;
        places.append(place);
    }
    return places;
}

void Geocoder::cancel(const QPointer<QNetworkReply> &reply)
{
    if (!reply)
        return;
    reply->setProperty(cancelledProperty, true);
    reply->abort();
}
