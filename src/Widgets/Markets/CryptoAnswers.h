#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

#include "Widgets/Markets/MarketQuote.h"

// The answers of the two crypto sources and the rules that turn them into quotes. Readers are
// strict (a required key missing, null or of another type makes the whole answer unreadable)
// and, like the rules, pure functions.
namespace CryptoAnswers {

// Left out of both rankings; compared exactly, in upper case.
const QSet<QString> &stablecoins();

// One ticker of the exchange; "a", "c" and "vv" are decimals written as JSON text.
struct Ticker
{
    QString instrument; // "i": base "_" quote, e.g. BTC_USDT
    std::optional<QString> lastPrice;   // "a"
    std::optional<QString> change;      // "c": a fraction, 0.0123 is +1.23 %
    std::optional<QString> tradedValue; // "vv"
};

// {"result": {"data": [ticker, ...]}}
std::optional<QList<Ticker>> decodeTickers(const QByteArray &body);
// {"result": {"data": [{"c": "<close>"}, ...]}}: the closing texts in answer order.
std::optional<QList<QString>> decodeCandles(const QByteArray &body);

struct GeckoCoin
{
    QString symbol; // any letter case
    QString name;
    std::optional<double> currentPrice;
    std::optional<double> change24h; // already in percent
    std::optional<QList<double>> sparkline; // "sparkline_in_7d"."price", oldest first
};

// A JSON list of coins.
std::optional<QList<GeckoCoin>> decodeCoins(const QByteArray &body);

// One base currency chosen for the most-traded ranking.
struct Candidate
{
    QString base;
    Ticker ticker;
    double value = 0;
};

// The five bases with the largest traded value against USD or USDT, largest first; of equal
// values for one base the ticker earlier in the answer stays.
QList<Candidate> mostTraded(const QList<Ticker> &tickers);
// A candidate as a quote in US dollars with the given history.
MarketQuote quoteFor(const Candidate &candidate, const QList<double> &history);
// The closing prices that read as decimals, in order.
QList<double> closes(const QList<QString> &candles);
// The first five coins that are not stablecoins, with the last 24 points of their series.
QList<MarketQuote> marketCapTop(const QList<GeckoCoin> &coins);

} // namespace CryptoAnswers
