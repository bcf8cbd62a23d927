#include "Widgets/Converter/ExchangeRatesReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace ExchangeRatesReader {

std::optional<QHash<QString, double>> parse(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue rates = doc.object().value(QStringLiteral("rates"));
    if (!rates.isObject())
        return std::nullopt;
    QHash<QString, double> map;
    const QJsonObject object = rates.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isDouble())
            return std::nullopt;
        const double rate = it.value().toDouble();
        if (!std::isfinite(rate))
            return std::nullopt;
        map.insert(it.key(), rate);
    }
    return map;
}

} // namespace ExchangeRatesReader
