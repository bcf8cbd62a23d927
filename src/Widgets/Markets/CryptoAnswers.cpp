#include "Widgets/Markets/CryptoAnswers.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

#include "RecordCoding.h"
#include "Support/StrictNumber.h"

namespace CryptoAnswers {

namespace {

constexpr int rankingSize = 5;
constexpr int historyPoints = 24;

// The list under "result"."data", or nothing when the envelope does not read.
std::optional<QJsonArray> envelopeData(const QByteArray &body)
{
    const std::optional<QJsonValue> root = RecordCoding::parse(body);
    if (!root || !root->isObject())
        return std::nullopt;
    const QJsonValue result = root->toObject().value(QLatin1String("result"));
    if (!result.isObject())
        return std::nullopt;
    const QJsonValue data = result.toObject().value(QLatin1String("data"));
    if (!data.isArray())
        return std::nullopt;
    return data.toArray();
}

// Nothing when absent or unreadable: a figure the source did not give is not known.
std::optional<double> decimal(const std::optional<QString> &text)
{
    return text ? StrictNumber::parseDecimal(*text) : std::nullopt;
}

} // namespace

const QSet<QString> &stablecoins()
{
    static const QSet<QString> set = {
        QStringLiteral("USDT"), QStringLiteral("USDC"), QStringLiteral("DAI"),  QStringLiteral("FDUSD"),
        QStringLiteral("TUSD"), QStringLiteral("USDE"), QStringLiteral("PYUSD"), QStringLiteral("USD1"),
        QStringLiteral("BUSD"), QStringLiteral("USDS"),
    };
    return set;
}

std::optional<QList<Ticker>> decodeTickers(const QByteArray &body)
{
    const std::optional<QJsonArray> data = envelopeData(body);
    if (!data)
        return std::nullopt;
    QList<Ticker> tickers;
    tickers.reserve(data->size());
    for (const QJsonValue &entry : *data) {
        RecordCoding::Reader r(entry);
        Ticker ticker;
        ticker.instrument = r.required<QString>(QStringLiteral("i"));
        ticker.lastPrice = r.optional<QString>(QStringLiteral("a"));
        ticker.change = r.optional<QString>(QStringLiteral("c"));
        ticker.tradedValue = r.optional<QString>(QStringLiteral("vv"));
        if (!r.ok())
            return std::nullopt;
        tickers.append(ticker);
    }
    return tickers;
}

std::optional<QList<QString>> decodeCandles(const QByteArray &body)
{
    const std::optional<QJsonArray> data = envelopeData(body);
    if (!data)
        return std::nullopt;
    QList<QString> candles;
    candles.reserve(data->size());
    for (const QJsonValue &entry : *data) {
        RecordCoding::Reader r(entry);
        const QString close = r.required<QString>(QStringLiteral("c"));
        if (!r.ok())
            return std::nullopt;
        candles.append(close);
    }
    return candles;
}

std::optional<QList<GeckoCoin>> decodeCoins(const QByteArray &body)
{
    const std::optional<QJsonValue> root = RecordCoding::parse(body);
    if (!root || !root->isArray())
        return std::nullopt;
    QList<GeckoCoin> coins;
    for (const QJsonValue &entry : root->toArray()) {
        RecordCoding::Reader r(entry);
        GeckoCoin coin;
        coin.symbol = r.required<QString>(QStringLiteral("symbol"));
        coin.name = r.required<QString>(QStringLiteral("name"));
        coin.currentPrice = r.optional<double>(QStringLiteral("current_price"));
        coin.change24h = r.optional<double>(QStringLiteral("price_change_percentage_24h"));
        const QJsonValue sparkline = entry.toObject().value(QLatin1String("sparkline_in_7d"));
        if (!r.ok())
            return std::nullopt;
        if (!sparkline.isUndefined() && !sparkline.isNull()) {
            RecordCoding::Reader s(sparkline);
            coin.sparkline = s.required<QList<double>>(QStringLiteral("price"));
            if (!s.ok())
                return std::nullopt;
        }
        coins.append(coin);
    }
    return coins;
}

QList<Candidate> mostTraded(const QList<Ticker> &tickers)
{
    QList<Candidate> candidates;
    QHash<QString, qsizetype> byBase;
    for (const Ticker &ticker : tickers) {
        const QStringList pieces = ticker.instrument.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (pieces.size() != 2)
            continue;
        const QString &base = pieces[0];
        const QString &quote = pieces[1];
        if (quote != QLatin1String("USD") && quote != QLatin1String("USDT"))
            continue;
        if (stablecoins().contains(base))
            continue;
        const std::optional<double> value = StrictNumber::parseDecimal(ticker.tradedValue.value_or(QString()));
        if (!value || !(*value > 0))
            continue;
        if (const auto it = byBase.constFind(base); it != byBase.cend()) {
            Candidate &held = candidates[*it];
            if (held.value >= *value)
                continue;
            held = {base, ticker, *value};
        } else {
            byBase.insert(base, candidates.size());
            candidates.append({base, ticker, *value});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.value > b.value; });
    if (candidates.size() > rankingSize)
        candidates.resize(rankingSize);
    return candidates;
}

MarketQuote quoteFor(const Candidate &candidate, const QList<double> &history)
{
    MarketQuote quote;
    quote.symbol = candidate.base;
    quote.name = QString(candidate.ticker.instrument).replace(QLatin1Char('_'), QLatin1Char('/'));
    quote.price = decimal(candidate.ticker.lastPrice);
    if (const std::optional<double> change = decimal(candidate.ticker.change))
        quote.changePercent = *change * 100;
    quote.currency = QStringLiteral("USD"); // also for pairs quoted in USDT
    quote.history = history;
    return quote;
}

QList<double> closes(const QList<QString> &candles)
{
    QList<double> values;
    values.reserve(candles.size());
    for (const QString &close : candles) {
        if (const std::optional<double> value = StrictNumber::parseDecimal(close))
            values.append(*value);
    }
    return values;
}

QList<MarketQuote> marketCapTop(const QList<GeckoCoin> &coins)
{
    QList<MarketQuote> quotes;
    for (const GeckoCoin &coin : coins) {
        if (quotes.size() == rankingSize)
            break;
        const QString symbol = coin.symbol.toUpper();
        if (stablecoins().contains(symbol))
            continue;
        MarketQuote quote;
        quote.symbol = symbol;
        quote.name = coin.name;
        quote.price = coin.currentPrice;
        quote.changePercent = coin.change24h;
        quote.currency = QStringLiteral("USD");
        if (coin.sparkline)
            quote.history = coin.sparkline->mid(std::max<qsizetype>(0, coin.sparkline->size() - historyPoints));
        quotes.append(quote);
    }
    return quotes;
}

} // namespace CryptoAnswers
