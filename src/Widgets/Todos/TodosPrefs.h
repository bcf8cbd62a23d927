/*
 * Keeps the to-do list as one typed setting coded as a list of records, so reads and writes pass
 * whole lists and never a single item.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/RecordSetting.h"
#include "TodoItem.h"

// The to-do family's items.
class TodosPrefs : public QObject, public SharedSettings<TodosPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<TodoItem> todos READ todos WRITE setTodos NOTIFY todosChanged)

public:
    explicit TodosPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QList<TodoItem> todos() const { return m_todos.get(); }
    void setTodos(const QList<TodoItem> &value) { m_todos.set(value); }

signals:
    // Handed to the setting at construction, which is why setTodos() does not emit it.
    void todosChanged();

private:
    Setting<QList<TodoItem>, RecordListCodec<TodoItem>> m_todos;
};
