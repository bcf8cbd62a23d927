/*
 * Makes up stock and coin quotes without any request. Listed symbols take their price and change
 * from fixed tables, while other stocks derive both from a hash of the symbol. walk() then draws a
 * history leading from the previous close to that price, seeded by the same hash, so equal input
 * gives an equal curve.
 */
#include "Widgets/Markets/MarketSamples.h"

#include <cmath>
#include <cstdint>

namespace MarketSamples {

namespace {

// FNV-1a over the UTF-16 text: stable across runs, unlike qHash.
std::uint32_t stableHash(const QString &text)
{
    std::uint32_t h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// A day's drift from the previous close to `price`, with a wiggle of its own per symbol.
QList<double> walk(const QString &seedText, double price, double changePercent, int points)
{
    // The change is relative to the previous close, so the close comes from a division: 227.48 at
    // +1.24 % gives about 224.69. A change of -100 would divide by zero.
    const double open = price / (1 + changePercent / 100);
    const std::uint32_t seed = stableHash(seedText);
    // 0 to 6.27, nearly a full turn in radians, so symbols start at different places of the wave.
    const double phase = (seed % 628) / 100.0;
    const double amplitude = std::abs(price - open) * 0.35 + price * 0.002;
    QList<double> values;
    values.reserve(points);
    for (int i = 0; i < points; ++i) {
        // Runs from 0 to 1 inclusive; `points` must be at least 2, or this divides by zero.
        const double t = double(i) / (points - 1);
        // The second sine is 0 at the start and practically 0 at the end, so the wiggle fades out
        // there and the curve begins at the previous close.
        const double wiggle = std::sin(phase + t * 9.0) * std::sin(t * M_PI);
        values.append(open + (price - open) * t + amplitude * wiggle);
    }
    return values;
}

struct Known
{
    const char *symbol;
    const char *name;
    double price;
    double change;
};

constexpr Known stocks[] = {
    {"AAPL", "Apple Inc", 227.48, 1.24},
    {"MSFT", "Microsoft Corp", 441.06, -0.38},
    {"NVDA", "NVIDIA Corp", 131.38, 2.87},
    {"^GSPC", "S&P 500", 5634.61, 0.42},
};

constexpr Known sampleCoins[] = {
    {"BTC", "Bitcoin", 64250, 1.8},   {"ETH", "Ethereum", 3420.50, -0.6}, {"SOL", "Solana", 148.20, 4.2},
    {"XRP", "XRP", 0.5230, -1.1},     {"DOGE", "Dogecoin", 0.1240, 0.3},
};

} // namespace

MarketQuote stock(const QString &symbol)
{
    MarketQuote quote;
    quote.symbol = symbol;
    quote.name = symbol;
    quote.currency = QStringLiteral("USD");
    bool known = false;
    for (const Known &k : stocks) {
        // The comparison is exact: "aapl" is not found here and gets hashed values instead.
        if (symbol == QLatin1String(k.symbol)) {
            quote.name = QString::fromUtf8(k.name);
            quote.price = k.price;
            quote.changePercent = k.change;
            known = true;
        }
    }
    if (!known) {
        const std::uint32_t h = stableHash(symbol);
        quote.price = 20 + (h % 48000) / 100.0;                   // 20.00 … 499.99
        // The upper hash bits serve the change. The cast to int must come before subtracting 300,
        // because an unsigned remainder below 300 would wrap round to a huge number.
        quote.changePercent = (int((h >> 16) % 601) - 300) / 100.0; // -3.00 … +3.00
    }
    quote.history = walk(symbol, *quote.price, *quote.changePercent, 48);
    // walk() reaches the price only up to rounding, so the last point is set to it exactly.
    quote.history.last() = *quote.price;
    return quote;
}

QList<MarketQuote> coins(bool byPair)
{
    QList<MarketQuote> quotes;
    for (const Known &c : sampleCoins) {
        MarketQuote quote;
        quote.symbol = QLatin1String(c.symbol);
        quote.name = byPair ? quote.symbol + QStringLiteral("/USD") : QString::fromUtf8(c.name);
        quote.price = c.price;
        quote.changePercent = c.change;
        quote.currency = QStringLiteral("USD");
        quote.history = walk(quote.symbol, c.price, c.change, 24);
        quote.history.last() = c.price;
        quotes.append(quote);
    }
    return quotes;
}

} // namespace MarketSamples
