#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The addresses of watched web sites: what the user types, what is stored.
namespace SiteAddress {

// Trimmed, with "https://" in front when the text has no "://"; nothing when the result is
// not an http or https address whose host has a dot. The text is kept as typed otherwise.
std::optional<QString> normalise(const QString &typed);

// Whether a normalised text may be watched: a strict URL, its scheme exactly "http" or
// "https" as written (QUrl would lower-case "HTTPS"), a host with a dot.
bool isWatchable(const QString &address);

// The host in lower case, or the text itself when it has none.
QString host(const QString &address);

// The stored list: an array of strings, each kept only when it is watchable; anything else
// gives an empty list.
QStringList fromStored(const QVariant &stored);

} // namespace SiteAddress
