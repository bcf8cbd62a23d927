#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Base addresses of the web services we talk to, in one table. Each row can be overridden for
// tests or development, either by the environment variable TAMSEL_ENDPOINT_<ID> (the id in
// upper case, e.g. TAMSEL_ENDPOINT_GEOCODING) or by setOverride() in the test process.
// An address from outside the table is used only when it is https, or http to this machine
// (127.0.0.0/8, ::1, localhost); anything else is ignored with one warning and the built-in
// address stands.
namespace Endpoints {

// Row ids. Add a constant here and a row in Endpoints.cpp for a new service.
inline constexpr const char *geocoding = "geocoding";
// Parcel tracking: the two services, their key pages, and the carriers' own tracking pages.
inline constexpr const char *parcelApi = "parcelApi";
inline constexpr const char *parcelWeb = "parcelWeb";
inline constexpr const char *seventeenTrackApi = "seventeenTrackApi";
inline constexpr const char *seventeenTrackSite = "seventeenTrackSite";
inline constexpr const char *trackingPage = "trackingPage";
inline constexpr const char *carrierAmazon = "carrierAmazon";
inline constexpr const char *carrierDhl = "carrierDhl";
inline constexpr const char *carrierFedex = "carrierFedex";
inline constexpr const char *carrierGls = "carrierGls";
inline constexpr const char *carrierPoste = "carrierPoste";
inline constexpr const char *carrierUps = "carrierUps";
inline constexpr const char *carrierUsps = "carrierUsps";
inline constexpr const char *finnhub = "finnhub";
inline constexpr const char *coingecko = "coingecko";
inline constexpr const char *forecast = "forecast";
inline constexpr const char *cryptoExchange = "cryptoExchange";
inline constexpr const char *anthropic = "anthropic";
inline constexpr const char *openai = "openai";
inline constexpr const char *openrouter = "openrouter";
inline constexpr const char *deepseek = "deepseek";
inline constexpr const char *exchangeRates = "exchangeRates";
inline constexpr const char *publicHolidays = "publicHolidays";
// The trace page that tells a caller its public address; the client adds "/cdn-cgi/trace".
inline constexpr const char *networkTrace = "networkTrace";
// The web search engine whose results page the search tile opens in the browser.
inline constexpr const char *webSearch = "webSearch";

// The base address of a service: the override when there is one, else the built-in address.
// An unknown id gives an empty URL.
QUrl base(const char *id);

// Replaces a row's address for this process; an empty URL removes the override.
void setOverride(const char *id, const QUrl &url);

// The built-in address, ignoring every override.
QUrl builtIn(const char *id);

// Every row id, in table order.
QList<const char *> ids();

// Whether a usable override replaces the built-in address.
bool isOverridden(const char *id);

// Whether an address may be used as a base: https with a host, or http to a loopback address.
bool isAcceptable(const QUrl &url);

} // namespace Endpoints
