/*
 * Serves the to-do list to QML and edits it by copy: an edit fetches the list from the store,
 * changes the copy and hands it back. No list is cached here, so counts and texts are worked out
 * from the store at each read.
 */
#include "Widgets/Todos/TodoList.h"

#include <QUuid>
#include <QVariantMap>

#include <algorithm>

#include "Preferences.h"
#include "SettingEnums.h"
#include "Support/TextTrim.h"
#include "Widgets/Todos/TodosPrefs.h"

TodoList::TodoList(QObject *parent)
    : TodoList(TodosPrefs::shared(), Preferences::shared(), parent)
{
}

TodoList::TodoList(TodosPrefs &todos, Preferences &prefs, QObject *parent)
    : QObject(parent), m_todos(todos), m_prefs(prefs)
{
    // Edits here emit nothing themselves; this link tells the views, whoever changed the store.
    connect(&m_todos, &TodosPrefs::todosChanged, this, &TodoList::changed);
    connect(&m_prefs, &Preferences::accentChanged, this, &TodoList::accentChanged);
}

QList<TodoItem> TodoList::todos() const
{
    return m_todos.todos();
}

void TodoList::store(const QList<TodoItem> &todos)
{
    m_todos.setTodos(todos);
}

QVariantList TodoList::items() const
{
    QVariantList list;
    for (const TodoItem &item : todos()) {
        list.append(QVariantMap{{QStringLiteral("id"), item.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("text"), item.text},
                                {QStringLiteral("done"), item.done}});
    }
    return list;
}

int TodoList::openCount() const
{
    const QList<TodoItem> list = todos();
    return int(std::count_if(list.begin(), list.end(), [](const TodoItem &t) { return !t.done; }));
}

QString TodoList::tileLine() const
{
    for (const TodoItem &item : todos()) {
        if (!item.done)
            return item.text;
    }
    // An empty list ends here too.
    return tr("All done");
}

bool TodoList::hasCompleted() const
{
    const QList<TodoItem> list = todos();
    return std::any_of(list.begin(), list.end(), [](const TodoItem &t) { return t.done; });
}

QColor TodoList::accent() const
{
    return SettingEnums::color(m_prefs.accent());
}

bool TodoList::add(const QString &draft)
{
    const QString text = trimSpaceSeparators(draft);
    if (text.isEmpty())
        return false;
    QList<TodoItem> list = todos();
    // The default item brings a fresh id and is not done, so only the text is left to fill in.
    TodoItem item;
    item.text = text;
    list.prepend(item);
    store(list);
    return true;
}

void TodoList::setDone(const QString &id, bool done)
{
    // QUuid reads the form without braces that items() hands out. Unreadable text becomes the null
    // id.
    const QUuid uuid(id);
    QList<TodoItem> list = todos();
    for (TodoItem &item : list) {
        if (item.id == uuid) {
            item.done = done;
            store(list);
            // Stops at the first match; an unknown id stores nothing.
            return;
        }
    }
}

void TodoList::remove(const QString &id)
{
    const QUuid uuid(id);
    QList<TodoItem> list = todos();
    // Works on ids, not positions, so a list that changed since the view read it cannot make the
    // wrong item go.
    list.removeIf([&](const TodoItem &t) { return t.id == uuid; });
    store(list);
}

void TodoList::clearCompleted()
{
    QList<TodoItem> list = todos();
    list.removeIf([](const TodoItem &t) { return t.done; });
    store(list);
}
