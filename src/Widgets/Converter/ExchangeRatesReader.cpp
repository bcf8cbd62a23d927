/*
 * Checks the body step by step, from the whole document to the "rates" object to each number, and
 * builds the map only from values that pass.
 */
#include "Widgets/Converter/ExchangeRatesReader.h"

#include <QJsonObject>

#include "Support/StrictJson.h"

namespace ExchangeRatesReader {

std::optional<QHash<QString, double>> parse(const QByteArray &body)
{
    const std::optional<QJsonObject> root = StrictJson::object(body);
    const StrictJson::Field<QJsonObject> rates =
        root ? StrictJson::object(*root, QLatin1String("rates")) : StrictJson::Field<QJsonObject>();
    if (!rates.present())
        return std::nullopt;
    QHash<QString, double> map;
    for (auto it = rates.value->begin(); it != rates.value->end(); ++it) {
        const std::optional<double> rate = StrictJson::number(it.value()).value;
        // One unusable rate rejects the whole answer, so a partial table never replaces the one
        // CurrencyRates holds.
        if (!rate)
            return std::nullopt;
        map.insert(it.key(), *rate);
    }
    return map;
}

} // namespace ExchangeRatesReader
