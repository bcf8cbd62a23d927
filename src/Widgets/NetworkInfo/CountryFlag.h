#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The country of a public address as the IP and VPN tiles show it.
namespace CountryFlag {

// U+1F310, shown where there is no usable code.
QString globe();

// The pair of regional indicator symbols for a two-letter code ("it" and "IT" both give the
// Italian flag); anything but two ASCII letters gives the globe.
QString flag(const std::optional<QString> &code);

// The region's name in `locale`; nothing when the code is missing or the locale has no name
// for it.
std::optional<QString> name(const std::optional<QString> &code, const QLocale &locale = QLocale());

} // namespace CountryFlag
