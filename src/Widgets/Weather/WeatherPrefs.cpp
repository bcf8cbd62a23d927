#include "Widgets/Weather/WeatherPrefs.h"

#include "Support/QmlSupport.h"

WeatherPrefs::WeatherPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_city(this, &WeatherPrefs::cityChanged, defaults, QStringLiteral("city"), QStringLiteral("Milan"))
{
}

WeatherPrefs &WeatherPrefs::shared()
{
    static WeatherPrefs *instance = new WeatherPrefs(UserDefaults::standard());
    return *instance;
}

WeatherPrefs *WeatherPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
