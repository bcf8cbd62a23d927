#pragma once

#include <QList>
#include <QString>

#include <optional>

// A colour of the picker's history: sRGB components from 0 to 1, read from "#RRGGBB", and the
// texts the detail panel shows for it.
struct ColorInfo
{
    double red = 0;
    double green = 0;
    double blue = 0;

    struct Format
    {
        QString label;
        QString value;
        bool operator==(const Format &) const = default;
    };

    // Any number of "#" at either end, then exactly six hexadecimal digits.
    static std::optional<ColorInfo> fromHex(const QString &text);
    // "#RRGGBB" for sampled components; each is held within 0-255 after scaling, and a
    // component that is not a number gives nothing.
    static std::optional<QString> hexFor(double red, double green, double blue);

    // Degrees, from 0 up to but excluding 360.
    double hue() const;
    double luminance() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
    // HEX, RGB, HSL, HSB, CMYK and the code snippet, in that order.
    QList<Format> formats() const;
};
