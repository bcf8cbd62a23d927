/*
 * Resolves a service's row id to the base address its client should use. base() asks
 * usableOverride() first, which looks in the process's override map and then in the environment,
 * and otherwise falls back to the constant table. Overrides are looked up again at each call, so a
 * change takes effect at the next lookup, and isAcceptable() is applied when an address is used,
 * not when it is set.
 */
#include "Support/Endpoints.h"

#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QtGlobal>

#include <cstdio>

#include <cstring>
#include <optional>

namespace Endpoints {

namespace {

struct Row
{
    const char *id;
    const char *url;
};

// The built-in addresses. Every service's base address lives here and nowhere else.
constexpr Row table[] = {
    {geocoding, "https://geocoding-api.open-meteo.com/v1/search"},
    {parcelApi, "https://api.parcel.app"},
    {parcelWeb, "https://web.parcelapp.net"},
    {seventeenTrackApi, "https://api.17track.net"},
    {seventeenTrackSite, "https://api.17track.net"},
    {trackingPage, "https://t.17track.net"},
    {carrierAmazon, "https://track.amazon.it"},
    {carrierDhl, "https://www.dhl.com"},
    {carrierFedex, "https://www.fedex.com"},
    {carrierGls, "https://gls-group.com"},
    {carrierPoste, "https://www.poste.it"},
    {carrierUps, "https://www.ups.com"},
    {carrierUsps, "https://tools.usps.com"},
    {finnhub, "https://finnhub.io"},
    {coingecko, "https://api.coingecko.com"},
    {forecast, "https://api.met.no"},
    // The exchange named by SettingEnums::cryptoExchangeName.
    {cryptoExchange, "https://api.crypto.com"},
    {anthropic, "https://api.anthropic.com"},
    {openai, "https://api.openai.com"},
    {openrouter, "https://openrouter.ai"},
    {deepseek, "https://api.deepseek.com"},
    // The root of the service; the client adds "/v1/latest".
    {exchangeRates, "https://api.frankfurter.dev"},
    // The root of the service; the client adds "/api/v3/NextPublicHolidays/<region>".
    {publicHolidays, "https://date.nager.at"},
    {networkTrace, "https://www.cloudflare.com"},
    // Its results page is "/search?q=".
    {webSearch, "https://www.google.com"},
};

// A function-local static is built on first use, so an override can be set even from another
// file's static initialiser.
QHash<QString, QUrl> &overrides()
{
    static QHash<QString, QUrl> map;
    return map;
}

// One line on standard error per row, however often its address is asked for.
void warnRefused(const QString &id)
{
    // One entry covers both sources of an override: after a bad address from setOverride(), a bad
    // one from the environment for the same row stays silent.
    static QSet<QString> warned;
    if (warned.contains(id))
        return;
    warned.insert(id);
    std::fprintf(stderr, "tamsel: ignoring the address for %s: only https, or http to this machine, is used\n",
                 qPrintable(id));
}

// The override of a row, when there is one that may be used.
std::optional<QUrl> usableOverride(const char *id)
{
    const QString key = QString::fromLatin1(id);
    if (const auto it = overrides().constFind(key); it != overrides().cend()) {
        if (isAcceptable(*it))
            return *it;
        warnRefused(key);
        // A refused entry in the map ends the search: the environment is not tried and the
        // built-in address is used.
        return std::nullopt;
    }
    // The id is upper-cased whole, with no word breaks: parcelApi is read from
    // TAMSEL_ENDPOINT_PARCELAPI. An empty variable counts as unset, without a warning.
    const QByteArray env = qgetenv(("TAMSEL_ENDPOINT_" + key.toUpper()).toLatin1().constData());
    if (env.isEmpty())
        return std::nullopt;
    const QUrl url(QString::fromUtf8(env), QUrl::StrictMode);
    if (isAcceptable(url))
        return url;
    warnRefused(key);
    return std::nullopt;
}

} // namespace

bool isAcceptable(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isOverridden(const char *id)
{
    return usableOverride(id).has_value();
}

QList<const char *> ids()
{
    QList<const char *> list;
    for (const Row &row : table)
        list.append(row.id);
    return list;
}

QUrl builtIn(const char *id)
{
    for (const Row &row : table) {
        // Compares the text, not the pointer, so an id built at run time finds its row too.
        if (std::strcmp(row.id, id) == 0)
            return QUrl(QString::fromLatin1(row.url));
    }
    return {};
}

QUrl base(const char *id)
{
    if (auto url = usableOverride(id))
        return *url;
    return builtIn(id);
}

void setOverride(const char *id, const QUrl &url)
{
    if (url.isEmpty())
        overrides().remove(QString::fromLatin1(id));
    else
        overrides().insert(QString::fromLatin1(id), url);
}

} // namespace Endpoints
