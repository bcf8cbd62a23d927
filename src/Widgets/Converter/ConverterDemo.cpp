/*
 * Supplies a fixed table of rates for any base it knows, in the same shape as a loaded answer, so
 * CurrencyRates can store it directly.
 */
#include "Widgets/Converter/ConverterDemo.h"

namespace Demo {

QHash<QString, double> exchangeRates(const QString &base)
{
    // Euro reference rates of an ordinary day; other bases are crossed through the euro.
    static const QHash<QString, double> perEuro = {
        {QStringLiteral("EUR"), 1.0},     {QStringLiteral("USD"), 1.0842},  {QStringLiteral("GBP"), 0.8551},
        {QStringLiteral("CHF"), 0.9423},  {QStringLiteral("JPY"), 162.35}, {QStringLiteral("CNY"), 7.8012},
        {QStringLiteral("CAD"), 1.4705},  {QStringLiteral("AUD"), 1.6512}, {QStringLiteral("SEK"), 11.283},
        {QStringLiteral("NOK"), 11.502},  {QStringLiteral("DKK"), 7.4587}, {QStringLiteral("PLN"), 4.3115},
        {QStringLiteral("CZK"), 25.214},  {QStringLiteral("HUF"), 392.45}, {QStringLiteral("BRL"), 5.3921},
        {QStringLiteral("INR"), 89.915},  {QStringLiteral("MXN"), 18.471}, {QStringLiteral("TRY"), 34.852},
        {QStringLiteral("ZAR"), 20.187},  {QStringLiteral("HKD"), 8.4731}, {QStringLiteral("SGD"), 1.4563},
        {QStringLiteral("KRW"), 1443.2},
    };
    // An unknown code reads as 0 here, which leads to the empty result and also keeps the division
    // below away from zero.
    const double baseRate = perEuro.value(base);
    if (baseRate <= 0)
        return {};
    QHash<QString, double> rates;
    for (auto it = perEuro.begin(); it != perEuro.end(); ++it) {
        // The base is left out of its own table, as CurrencyRates::rate() answers equal codes
        // itself. For base USD, GBP becomes 0.8551 / 1.0842, about 0.7887, and EUR about 0.9223.
        if (it.key() != base)
            rates.insert(it.key(), it.value() / baseRate);
    }
    return rates;
}

} // namespace Demo
