/*
 * Ties the city setting to its key, initial text and change signal.
 */
#include "Widgets/Weather/WeatherPrefs.h"

WeatherPrefs::WeatherPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_city(this, &WeatherPrefs::cityChanged, defaults, QStringLiteral("city"), QStringLiteral("Milan"))
{
}
