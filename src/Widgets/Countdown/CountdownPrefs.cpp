#include "Widgets/Countdown/CountdownPrefs.h"

#include "Support/QmlSupport.h"

CountdownPrefs::CountdownPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_countdownTitle(this, &CountdownPrefs::countdownTitleChanged, defaults, QStringLiteral("countdownTitle"))
    , m_countdownDate(this, &CountdownPrefs::countdownDateChanged, defaults, QStringLiteral("countdownDate"))
{
}

CountdownPrefs &CountdownPrefs::shared()
{
    static CountdownPrefs *instance = new CountdownPrefs(UserDefaults::standard());
    return *instance;
}

CountdownPrefs *CountdownPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
