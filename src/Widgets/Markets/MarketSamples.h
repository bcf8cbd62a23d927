#pragma once

#include <QList>
#include <QString>

#include "Widgets/Markets/MarketQuote.h"

// The quotes of the sample-data mode: fixed values for the usual symbols and coins, and for any
// other symbol values derived from its text, the same on every run.
namespace MarketSamples {

// A quote with 48 history points ending at its price.
MarketQuote stock(const QString &symbol);
// BTC, ETH, SOL, XRP, DOGE with 24 points each; named by pair for the most-traded ranking, by
// coin for the market-cap ranking.
QList<MarketQuote> coins(bool byPair);

} // namespace MarketSamples
