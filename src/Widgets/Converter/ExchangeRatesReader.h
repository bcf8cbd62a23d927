#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Reads the exchange-rate service's answer: a JSON object whose "rates" member is an object of
// currency code -> finite number. Anything else (an error document, a rate given as text, a
// non-finite number, not JSON at all) reads as nothing. Other members are ignored.
namespace ExchangeRatesReader {

std::optional<QHash<QString, double>> parse(const QByteArray &body);

} // namespace ExchangeRatesReader
