// A provider's answer: the first byte picks Anthropic, OpenAI, OpenRouter or DeepSeek, the
// rest is the body.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/AIUsage/AIProviderAPIs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static constexpr AIProvider providers[] = {AIProvider::anthropic, AIProvider::openAI,
                                               AIProvider::openRouter, AIProvider::deepSeek};
    const AIProvider provider = providers[data[0] % 4];
    const QByteArray body = fuzzBytes(data + 1, size - 1);
    if (const auto card = AIProviderAPIs::cardFromAnswer(provider, body)) {
        if (card->provider != provider || card->value.isEmpty())
            std::abort();
        if (card->fraction && !std::isfinite(*card->fraction))
            std::abort();
    }
    return 0;
}
