/*
 * Encodes trimmed text as UTF-8 bytes with libqrencode, then paints the dark modules as square
 * black blocks on white. Rejected text and failed encoding or allocation all end in a null image.
 */
#include "Widgets/QRCode/QRCode.h"

#include <qrencode.h>

#include <memory>

namespace QRCode {

QImage image(const QString &text)
{
    const QByteArray bytes = text.trimmed().toUtf8();
    if (bytes.isEmpty() || bytes.size() >= byteLimit)
        return {};
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || code->width <= 0)
        return {};
    // The margin counts on both sides: a 21-module symbol gives 21 + 2 * 4 = 29 modules, so 29 * 8
    // = 232 pixels a side.
    const int modules = code->width + 2 * margin;
    QImage picture(modules * moduleSize, modules * moduleSize, QImage::Format_Grayscale8);
    if (picture.isNull())
        return {};
    picture.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of a module's byte is its colour, 1 for dark.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            const int left = (x + margin) * moduleSize;
            const int top = (y + margin) * moduleSize;
            for (int row = top; row < top + moduleSize; ++row)
                std::fill_n(picture.scanLine(row) + left, moduleSize, uchar(0));
        }
    }
    return picture;
}

} // namespace QRCode
