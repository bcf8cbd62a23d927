#pragma once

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
inline constexpr const char *anthropic = "anthropic";
inline constexpr const char *openai = "openai";
inline constexpr const char *openrouter = "openrouter";
inline constexpr const char *deepseek = "deepseek";

// The base address of a service: the override when there is one, else the built-in address.
// An unknown id gives an empty URL.
QUrl base(const char *id);

// Replaces a row's address for this process; an empty URL removes the override.
void setOverride(const char *id, const QUrl &url);

// The built-in address, ignoring every override.
QUrl builtIn(const char *id);

// Whether a usable override replaces the built-in address.
bool isOverridden(const char *id);

// Whether an address may be used as a base: https with a host, or http to a loopback address.
bool isAcceptable(const QUrl &url);

} // namespace Endpoints
