// Artwork bytes from a player or the web, decoded as the format they start with.
#include <QImageReader>

#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Headers that claim huge pictures are refused before they allocate.
    static const bool limited = (QImageReader::setAllocationLimit(16), true);
    (void)limited;
    const QByteArray bytes = fuzzBytes(data, size);
    const QByteArray format = ImageFile::formatOfData(bytes);
    // A format is only ever named for bytes that start with its signature.
    if (format == "png" && !bytes.startsWith("\x89PNG"))
        std::abort();
    if (format == "jpeg" && !bytes.startsWith("\xff\xd8"))
        std::abort();
    const QImage image = ImageFile::decode(bytes);
    if (!image.isNull() && (image.width() <= 0 || image.height() <= 0))
        std::abort();
    return 0;
}
