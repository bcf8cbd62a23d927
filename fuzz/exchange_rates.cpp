// The exchange-rate service's answer: {"base": …, "rates": {code: number}}.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Converter/ExchangeRatesReader.h"

// Parses the answer and aborts if an accepted table holds an infinite or NaN rate; a refused
// answer passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto rates = ExchangeRatesReader::parse(fuzzBytes(data, size))) {
        for (const double rate : *rates) {
            if (!std::isfinite(rate))
                std::abort();
        }
    }
    return 0;
}
