// The exchange's tickers and candles and the coins-market list, through the ranking rules.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Markets/CryptoAnswers.h"

// Tries one body as three kinds of answer, so an input usually exercises the decoder whose shape
// it matches, and aborts when a derived list exceeds its limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzBytes(data, size);
    if (const auto tickers = CryptoAnswers::decodeTickers(body)) {
        const auto ranked = CryptoAnswers::mostTraded(*tickers);
        if (ranked.size() > 5)
            std::abort();
        // The empty second argument tests a quote without further data; its result is unused, so
        // only a crash counts.
        for (const auto &candidate : ranked)
            CryptoAnswers::quoteFor(candidate, {});
    }
    if (const auto candles = CryptoAnswers::decodeCandles(body)) {
        // Closes may be fewer than the candles but never more.
        if (CryptoAnswers::closes(*candles).size() > candles->size())
            std::abort();
    }
    if (const auto coins = CryptoAnswers::decodeCoins(body)) {
        for (const MarketQuote &quote : CryptoAnswers::marketCapTop(*coins)) {
            if (quote.history.size() > 24)
                std::abort();
        }
    }
    return 0;
}
