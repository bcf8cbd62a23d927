#pragma once

#include <QColor>
#include <QList>
#include <QLocale>
#include <QString>
#include <QVariantMap>

#include <optional>

// One quote with its sparkline history, as both market services publish it.
struct MarketQuote
{
    QString symbol;   // as shown: the upper-case stock symbol, the coin's symbol
    QString name;     // company or coin name; the symbol when none is known
    std::optional<double> price;         // none: not known
    std::optional<double> changePercent; // 1.5 means +1.5 %; none: not known
    QString currency;
    QList<double> history;    // oldest first

    bool operator==(const MarketQuote &) const = default;

    // The price with 4 fraction digits below 1, 2 below 1000 and none above, with the locale's
    // separators and no currency sign; "—" when the price is not known.
    QString priceText(const QLocale &locale = QLocale()) const;

    // What the tiles, lists and rows bind to: {symbol, tileSymbol, name, priceText, priceLine,
    // currency, changeText, changeColor, history}.
    QVariantMap item(const QLocale &locale = QLocale()) const;
};

// The display rules shared by the market tiles, lists and rows.
namespace MarketRules {

// Always signed, one decimal, written the locale's way: "+1.3%", "-0.0%" in US English,
// "+1,3 %" in German; "—" for a change that is not known or not a number.
QString changeText(std::optional<double> percent, const QLocale &locale = QLocale());
// Green at 0 and above; red below 0 and for a change that is not a number.
bool isGain(double percent);
QColor changeColor(double percent);
// The colour of a change that is not known.
QColor unknownColor();
// An index symbol shows without its "^" on the tiles.
QString tileSymbol(const QString &symbol);

QColor green();
QColor red();

} // namespace MarketRules

// A search result of the stock symbol search.
struct StockMatch
{
    QString symbol;
    QString name;
    QString exchange; // the result's type text; empty when absent

    bool operator==(const StockMatch &) const = default;
    QVariantMap item() const;
};
