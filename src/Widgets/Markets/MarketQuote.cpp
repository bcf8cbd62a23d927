/*
 * Turns raw quotes and search matches into the texts, colours and maps that views bind to. item()
 * gathers the fields of a quote and leaves the wording to priceText() and the MarketRules
 * functions, so other views can apply the same rules on their own. Nothing is cached; each call
 * formats anew for the locale given.
 */
#include "Widgets/Markets/MarketQuote.h"

#include <QCoreApplication>
#include <QVariantList>

#include <cmath>

#include "Support/NumberFormats.h"

QString MarketQuote::priceText(const QLocale &locale) const
{
    if (!price || !std::isfinite(*price))
        return QStringLiteral("—");
    // 0.523 shows as 0.5230, 148.2 as 148.20, and 3420.5 without decimals. The unrounded price
    // decides, so 999.996 still gets two digits although it rounds up to a thousand.
    const int digits = *price < 1 ? 4 : *price < 1000 ? 2 : 0;
    return locale.toString(*price, 'f', digits);
}

QVariantMap MarketQuote::item(const QLocale &locale) const
{
    QVariantList points;
    points.reserve(history.size());
    for (double value : history)
        points.append(value);
    const QString price = priceText(locale);
    // Without a price the price line still names the currency, as in "— USD".
    return {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("tileSymbol"), MarketRules::tileSymbol(symbol)},
        {QStringLiteral("name"), name},
        {QStringLiteral("priceText"), price},
        {QStringLiteral("priceLine"),
         QCoreApplication::translate("MarketQuote", "%1 %2").arg(price, currency)},
        {QStringLiteral("currency"), currency},
        {QStringLiteral("changeText"), MarketRules::changeText(changePercent, locale)},
        {QStringLiteral("changeColor"),
         changePercent ? MarketRules::changeColor(*changePercent) : MarketRules::unknownColor()},
        {QStringLiteral("history"), points},
    };
}

QVariantMap StockMatch::item() const
{
    return {{QStringLiteral("symbol"), symbol},
            {QStringLiteral("name"), name},
            {QStringLiteral("exchange"), exchange}};
}

namespace MarketRules {

QString changeText(std::optional<double> percent, const QLocale &locale)
{
    if (!percent || !std::isfinite(*percent))
        return QStringLiteral("—");
    return NumberFormats::signedPercent(*percent, 1, locale);
}

bool isGain(double percent)
{
    return percent >= 0; // false for NaN
}

QColor green()
{
    return QColor(0x34, 0xC7, 0x59);
}

QColor red()
{
    return QColor(0xFF, 0x3B, 0x30);
}

QColor unknownColor()
{
    return QColor(0x8E, 0x8E, 0x93);
}

QColor changeColor(double percent)
{
    return isGain(percent) ? green() : red();
}

QString tileSymbol(const QString &symbol)
{
    // Works on a copy, since remove() edits in place; it takes out every "^", not just a leading
    // one.
    return QString(symbol).remove(QLatin1Char('^'));
}

} // namespace MarketRules
