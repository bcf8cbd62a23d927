#include "Support/ElapsedText.h"

#include <algorithm>
#include <cmath>

#include "Platform/Rounding.h"

namespace {

// Far beyond any run, and safe to convert to an integer.
constexpr double kLongest = 1e12;

} // namespace

namespace ElapsedText {

QString withTenths(double seconds)
{
    // A clock set back gives a negative time; it reads as nothing elapsed.
    const double t = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, kLongest) : 0.0;
    const qint64 s = clampedToInteger(t, 0, qint64(kLongest));
    const qint64 d = clampedToInteger(t * 10, 0, qint64(kLongest) * 10);
    const QChar zero(QLatin1Char('0'));
    if (s < 3600)
        return QStringLiteral("%1:%2.%3").arg(s / 60).arg(s % 60, 2, 10, zero).arg(d % 10);
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s / 60) % 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
}

QString wholeSeconds(double seconds)
{
    const QString full = withTenths(seconds);
    const qsizetype dot = full.indexOf(QLatin1Char('.'));
    return dot < 0 ? full : full.left(dot);
}

} // namespace ElapsedText
