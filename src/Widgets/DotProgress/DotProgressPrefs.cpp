#include "Widgets/DotProgress/DotProgressPrefs.h"

#include "Support/QmlSupport.h"

DotProgressPrefs::DotProgressPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_birthday(this, &DotProgressPrefs::birthdayChanged, defaults, QStringLiteral("birthday"))
{
}

DotProgressPrefs &DotProgressPrefs::shared()
{
    static DotProgressPrefs *instance = new DotProgressPrefs(UserDefaults::standard());
    return *instance;
}

DotProgressPrefs *DotProgressPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
