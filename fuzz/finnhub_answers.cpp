// The stock-quote service's quote, profile and search answers.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Markets/FinnhubAnswers.h"

// Feeds the same bytes to the quote, profile and search decoders in turn, and aborts when a
// decoded quote has a current price or a present day percentage that is infinite or NaN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzBytes(data, size);
    if (const auto quote = FinnhubAnswers::decodeQuote(body)) {
        if (!std::isfinite(quote->current) || (quote->dayPercent && !std::isfinite(*quote->dayPercent)))
            std::abort();
    }
    FinnhubAnswers::decodeProfile(body);
    if (const auto matches = FinnhubAnswers::decodeSearch(body)) {
        for (const auto &match : *matches)
            (void)match.symbol.size();
    }
    return 0;
}
