#include "Widgets/Todos/TodosPrefs.h"

TodosPrefs::TodosPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_todos(this, &TodosPrefs::todosChanged, defaults, QStringLiteral("todos"))
{
}
