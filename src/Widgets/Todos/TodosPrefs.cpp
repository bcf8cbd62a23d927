#include "Widgets/Todos/TodosPrefs.h"

#include "Support/QmlSupport.h"

TodosPrefs::TodosPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_todos(this, &TodosPrefs::todosChanged, defaults, QStringLiteral("todos"))
{
}

TodosPrefs &TodosPrefs::shared()
{
    static TodosPrefs *instance = new TodosPrefs(UserDefaults::standard());
    return *instance;
}

TodosPrefs *TodosPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
