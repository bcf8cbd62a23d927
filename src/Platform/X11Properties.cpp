/*
 * Decodes raw window property bytes and 32-bit items into text, a class pair or an image, checking
 * lengths before it reads. The functions keep no state; wmClass splits its value and leaves the
 * decoding of each half to text.
 */
#include "Platform/X11Properties.h"

#include <QStringDecoder>

namespace X11Properties {

QString text(const QByteArray &value)
{
    const qsizetype nul = value.indexOf('\0');
    const QByteArray bytes = nul >= 0 ? value.left(nul) : value;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

WmClass wmClass(const QByteArray &value)
{
    const qsizetype nul = value.indexOf('\0');
    if (nul < 0)
        return {text(value), {}};
    // For "xterm\0XTerm\0" the second half still ends in a NUL, which text cuts off.
    return {text(value.left(nul)), text(value.mid(nul + 1))};
}

QImage icon(const QList<quint32> &cardinals, int size)
{
    // Icons larger than this are refused: no window needs them, and the sizes come from outside.
    constexpr qint64 maxSide = 1024;
    qsizetype best = -1;
    qint64 bestW = 0, bestH = 0;
    // For size 32 and icons of 16, 48 and 64, 48 replaces 16 because it fits, and 64 then loses to
    // 48 for being larger.
    const auto better = [&](qint64 w, qint64 h) {
        if (best < 0)
            return true;
        const qint64 side = std::min(w, h), bestSide = std::min(bestW, bestH);
        const bool fits = side >= size, bestFits = bestSide >= size;
        if (fits != bestFits)
            return fits;
        return fits ? side < bestSide : side > bestSide;
    };
    for (qsizetype i = 0; i + 2 <= cardinals.size();) {
        const qint64 w = cardinals[i], h = cardinals[i + 1];
        // A bad entry ends the walk, as its size cannot tell where the next begins; the best icon
        // so far is kept. The side limits are tested first, which keeps w * h small.
        if (w <= 0 || h <= 0 || w > maxSide || h > maxSide || w * h > cardinals.size() - i - 2)
            break;
        if (better(w, h)) {
            best = i;
            bestW = w;
            bestH = h;
        }
        i += 2 + w * h;
    }
    if (best < 0)
        return {};
    QImage image(int(bestW), int(bestH), QImage::Format_ARGB32);
    const quint32 *pixels = cardinals.constData() + best + 2;
    for (int y = 0; y < bestH; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < bestW; ++x)
            line[x] = pixels[y * bestW + x];
    }
    return image;
}

} // namespace X11Properties
