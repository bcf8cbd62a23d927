#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

class QImageReader;

// Image files read as the format their name says. Qt's reader, given no format or one without a
// plugin of its own (PNG among them), first asks every image plugin whether it reads that format,
// which maps all of them and their libraries (TIFF, WebP, MNG, JPEG...) for one PNG icon.
namespace ImageFile {

// The suffixes Qt reads here: its built-in formats and the plugins of Debian's Qt packages
// (setup installs the extra formats). Asking Qt for its list would load every plugin to build it.
const QList<QByteArray> &readableSuffixes();
// Whether a file's name ends with one of those suffixes (in any case).
bool hasReadableSuffix(const QString &name);
// Opens `path` in `reader` with the format its suffix names, so only that format's handler (and
// at most its one plugin) is asked; content sniffing stays on only for a name without a suffix.
// False when the file cannot be opened.
bool open(QImageReader &reader, const QString &path);

// The format image bytes are in, by their first bytes, for the formats artwork comes in (PNG,
// JPEG, GIF, WebP, BMP); empty for any other.
QByteArray formatOfData(QByteArrayView bytes);
// Image bytes decoded as the format they start with; bytes of another format are offered to every
// handler, as Qt does.
QImage decode(const QByteArray &bytes);

} // namespace ImageFile
