#pragma once

#include <QImage>
#include <QString>

// Turns text into a QR code picture: level M, byte mode, the version the encoder picks.
namespace QRCode {

// The longest text accepted is one byte below this in UTF-8.
inline constexpr int byteLimit = 2000;
// Pixels per module, and light modules around the symbol (the standard's quiet zone).
inline constexpr int moduleSize = 8;
inline constexpr int margin = 4;

// Black modules on white, or a null image when the trimmed text is empty or too long.
QImage image(const QString &text);

} // namespace QRCode
