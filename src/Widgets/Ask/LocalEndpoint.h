#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The address of a chat server on this computer. The conversation must never leave the machine,
// so only plain http to 127.0.0.1 or localhost passes, without user name, query or any path but
// the interface's own.
namespace LocalEndpoint {

// The server's base address ("http://127.0.0.1:8080") for a typed address such as
// "localhost:11434", "http://127.0.0.1:8080/v1/"; nothing for any other.
std::optional<QUrl> parse(const QString &text);

// The interface's addresses under a base address.
QUrl modelsUrl(const QUrl &base);
QUrl chatUrl(const QUrl &base);

} // namespace LocalEndpoint
