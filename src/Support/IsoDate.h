#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// Strict ISO 8601 date-times as web services and our own stored logs write them:
// "2024-05-01T13:45:00Z" or "2024-05-01T13:45:00+02:00". No date alone, no "+0200", no
// 24:00, no impossible dates (2024-02-30): anything else is nothing.
namespace IsoDate {

enum class Fraction {
    Forbidden, // "…:00Z" only
    Required,  // "…:00.123Z" only (any number of digits, milliseconds kept)
    Allowed,
};

std::optional<QDateTime> parse(QStringView text, Fraction fraction = Fraction::Forbidden);

// "yyyy-MM-ddTHH:mm:ssZ" in UTC, whole seconds: what parse() reads back unchanged.
QString format(const QDateTime &dateTime);

} // namespace IsoDate
