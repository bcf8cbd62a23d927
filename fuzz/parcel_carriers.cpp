// The Parcel service's supported carriers and its answer to an added delivery.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Deliveries/ParcelAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    if (const auto carriers = ParcelAnswers::readCarriers(bytes)) {
        for (auto it = carriers->cbegin(); it != carriers->cend(); ++it) {
            if (it->name.isNull())
                std::abort();
        }
    }
    ParcelAnswers::readAdd(bytes);
    return 0;
}
