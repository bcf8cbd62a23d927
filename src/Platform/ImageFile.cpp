/*
 * Settles the image format before Qt's reader looks at the content: by suffix for files, by
 * leading bytes for data in memory. Qt's own detection is switched on only where that gives no
 * format.
 */
#include "Platform/ImageFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace ImageFile {

namespace {

QByteArray suffixOf(const QString &path)
{
    // Only the part after the last dot counts, so "a.tar.PNG" gives "png".
    return QFileInfo(path).suffix().toLower().toLatin1();
}

} // namespace

const QList<QByteArray> &readableSuffixes()
{
    static const QList<QByteArray> suffixes{"bmp", "cur", "gif",  "icns", "ico", "jpeg", "jpg",  "mng",
                                            "pbm", "pgm", "png",  "ppm",  "tga", "tif",  "tiff", "wbmp",
                                            "webp", "xbm", "xpm"};
    return suffixes;
}

bool hasReadableSuffix(const QString &name)
{
    const QByteArray suffix = suffixOf(name);
    return !suffix.isEmpty() && readableSuffixes().contains(suffix);
}

bool open(QImageReader &reader, const QString &path)
{
    const QByteArray suffix = suffixOf(path);
    reader.setFileName(path);
    reader.setFormat(suffix);
    // With detection off, a PNG named photo.jpg is tried as jpg only.
    reader.setAutoDetectImageFormat(suffix.isEmpty());
    return reader.device()->open(QIODevice::ReadOnly);
}

QByteArray formatOfData(QByteArrayView bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    // RIFF also wraps other kinds of data, so bytes 8 to 11 must say WEBP; the size check comes
    // first because sliced() needs those 12 bytes.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP")
        return "webp";
    if (bytes.startsWith("BM"))
        return "bmp";
    return {};
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    const QByteArray format = formatOfData(bytes);
    // Declared after the buffer, so the reader is destroyed first.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

} // namespace ImageFile
