#include "Widgets/Habits/HabitsPrefs.h"

#include "Support/QmlSupport.h"

HabitsPrefs::HabitsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_habits(this, &HabitsPrefs::habitsChanged, defaults, QStringLiteral("habits"))
{
}

HabitsPrefs &HabitsPrefs::shared()
{
    static HabitsPrefs *instance = new HabitsPrefs(UserDefaults::standard());
    return *instance;
}

HabitsPrefs *HabitsPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
