/*
 * Supplies the arc geometry and the symbol colours for drawing the weather tiles. points() samples
 * marker() itself, so arc and marker agree as long as both get the same width and height.
 */
#include "Widgets/Weather/WeatherDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Support/QmlSupport.h"

WeatherDrawing *WeatherDrawing::create(QQmlEngine *, QJSEngine *)
{
    static WeatherDrawing instance;
    return qmlSingleton(instance);
}

QList<QPointF> WeatherDrawing::points(double width, double height)
{
    QList<QPointF> list;
    list.reserve(41);
    for (int i = 0; i <= 40; ++i)
        list.append(marker(i / 40.0, width, height));
    return list;
}

QPointF WeatherDrawing::marker(double progress, double width, double height)
{
    // clamp() would let NaN through, so a progress that is not finite counts as 0.
    const double t = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    const double radius = height - 6;
    // y grows downwards: with height 60 the radius is 54 and the middle of the arc lies at 60 - 54
    // = 6.
    return {width * t, height - radius * std::sin(std::numbers::pi * t)};
}

bool WeatherDrawing::aboveHorizon(double progress)
{
    return progress > 0 && progress < 1;
}

QColor WeatherDrawing::symbolColor(const QString &symbol)
{
    if (symbol.startsWith(QLatin1String("sun.")) || symbol == QLatin1String("cloud.sun.fill")
        || symbol.startsWith(QLatin1String("sunrise")) || symbol.startsWith(QLatin1String("sunset")))
        return QColor(0xFF, 0xCC, 0x00);
    if (symbol.contains(QLatin1String("moon")))
        return QColor::fromRgbF(0.95f, 0.93f, 0.8f);
    // Has to come before the rain test, because "cloud.bolt.rain.fill" contains both words.
    if (symbol.contains(QLatin1String("bolt")))
        return QColor(0xFF, 0x9F, 0x0A);
    if (symbol.contains(QLatin1String("rain")) || symbol.contains(QLatin1String("drizzle"))
        || symbol.contains(QLatin1String("sleet")) || symbol.contains(QLatin1String("snow")))
        return QColor(0x64, 0xD2, 0xFF);
    return {};
}
