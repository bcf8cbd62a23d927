/*
 * Turns six-digit hex texts into colour components and components back into texts. fromHex() is
 * the strict way in; hexFor() is the way back for sampled values, which it clamps first. formats()
 * derives the detail panel's lines from the stored components and takes its angle from hue(). Both
 * directions share the same rounding and hex helpers, so the HEX line of a colour read by
 * fromHex() repeats its digits in upper case.
 */
#include "Widgets/ColorPicker/ColorInfo.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "Platform/Rounding.h"

namespace {

// Whole numbers of this panel, halves away from zero. Inputs come from six hex digits, so
// they are always finite and small.
qint64 rounded(double value)
{
    return roundedToInteger(value).value_or(0);
}

// Each value must already lie from 0 to 255: padding turns 5 into "05", but a larger number would
// keep its extra digit.
QString hexOf(qint64 r, qint64 g, qint64 b)
{
    const auto two = [](qint64 v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
    return QLatin1Char('#') + two(r) + two(g) + two(b);
}

QString fixed3(double value)
{
    // A point as the separator whatever the locale: this is code.
    return QLocale::c().toString(value, 'f', 3);
}

} // namespace

std::optional<ColorInfo> ColorInfo::fromHex(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char('#'))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char('#'))
        --end;
    if (end - start != 6)
        return std::nullopt;
    uint v = 0;
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits, so "FF8000" becomes 0xFF8000 and
        // splits into 255, 128 and 0 below.
        v = v * 16 + uint(digit);
    }
    return ColorInfo{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::optional<QString> ColorInfo::hexFor(double red, double green, double blue)
{
    // Checked before clamping, because std::clamp lets NaN through and would turn an infinity into
    // 0 or 255.
    if (!std::isfinite(red) || !std::isfinite(green) || !std::isfinite(blue))
        return std::nullopt;
    const auto channel = [](double v) { return rounded(std::clamp(v * 255, 0.0, 255.0)); };
    return hexOf(channel(red), channel(green), channel(blue));
}

double ColorInfo::hue() const
{
    const double mx = std::max({red, green, blue});
    const double mn = std::min({red, green, blue});
    const double d = mx - mn;
    if (!(d > 0))
        return 0;
    double h;
    // The largest channel chooses the sector. With red largest the result can be negative: red 1,
    // green 0, blue 0.5 gives -0.5, then -30, and ends as 330 degrees.
    if (red == mx)
        h = std::fmod((green - blue) / d, 6.0);
    else if (green == mx)
        h = (blue - red) / d + 2;
    else
        h = (red - green) / d + 4;
    h *= 60;
    if (h < 0)
        h += 360;
    return h;
}

QList<ColorInfo::Format> ColorInfo::formats() const
{
    const double mx = std::max({red, green, blue});
    const double mn = std::min({red, green, blue});
    const double d = mx - mn;
    const double l = (mx + mn) / 2;
    const double v = mx;
    // The divisor reaches zero for pure black and white, where d is 0 as well and the division is
    // skipped.
    const double hslSaturation = d != 0 ? d / (1 - std::abs(2 * l - 1)) : 0;
    const double hsbSaturation = mx != 0 ? d / mx * 100 : 0;
    // Rounding can reach 360, as 359.7 does; the remainder brings it back to 0.
    const qint64 h = rounded(hue()) % 360;
    const qint64 r = rounded(red * 255);
    const qint64 g = rounded(green * 255);
    const qint64 b = rounded(blue * 255);
    const double k = 1 - v;
    qint64 c = 0, m = 0, y = 0;
    // Black has k = 1, which would divide by zero, so it keeps 0, 0, 0 and 100. "FF8000" has k = 0
    // and gives 0, 50, 100 and 0.
    if (k < 1) {
        c = rounded((1 - red - k) / (1 - k) * 100);
        m = rounded((1 - green - k) / (1 - k) * 100);
        y = rounded((1 - blue - k) / (1 - k) * 100);
    }
    const qint64 black = rounded(k * 100);
    const auto n = [](qint64 x) { return QString::number(x); };
    return {
        {QStringLiteral("HEX"), hexOf(r, g, b)},
        {QStringLiteral("RGB"), QStringLiteral("rgb(%1, %2, %3)").arg(n(r), n(g), n(b))},
        {QStringLiteral("HSL"), QStringLiteral("hsl(%1, %2%, %3%)").arg(n(h), n(rounded(hslSaturation * 100)), n(rounded(l * 100)))},
        {QStringLiteral("HSB"), QStringLiteral("hsb(%1°, %2%, %3%)").arg(n(h), n(rounded(hsbSaturation)), n(rounded(v * 100)))},
        {QStringLiteral("CMYK"), QStringLiteral("cmyk(%1%, %2%, %3%, %4%)").arg(n(c), n(m), n(y), n(black))},
        {QStringLiteral("SwiftUI"), QStringLiteral("Color(red: %1, green: %2, blue: %3)").arg(fixed3(red), fixed3(green), fixed3(blue))},
    };
}
