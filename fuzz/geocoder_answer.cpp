// The geocoding service's answer to a city search.
#include "FuzzSupport.h"
#include "Support/Geocoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto places = Geocoder::decode(fuzzBytes(data, size));
    if (places) {
        for (const GeocodedPlace &place : *places)
            (void)place;
    }
    return 0;
}
