#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "TodoItem.h"

class Preferences;
class TodosPrefs;

// The to-do list of the todos tile and its popover. The list lives in the settings store; every
// edit assigns the whole list once, and the store publishes it back here.
class TodoList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {id, text, done} in list order.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(int openCount READ openCount NOTIFY changed)
    // The first open to-do, or "All done".
    Q_PROPERTY(QString tileLine READ tileLine NOTIFY changed)
    Q_PROPERTY(bool hasCompleted READ hasCompleted NOTIFY changed)
    // The count circle follows the accent setting whether or not widgets are tinted.
    Q_PROPERTY(QColor accent READ accent NOTIFY accentChanged)

public:
    explicit TodoList(QObject *parent = nullptr);
    TodoList(TodosPrefs &todos, Preferences &prefs, QObject *parent = nullptr);

    QVariantList items() const;
    int openCount() const;
    QString tileLine() const;
    bool hasCompleted() const;
    QColor accent() const;

    // Adds the draft at the top; false (nothing stored) when it is blank once trimmed.
    Q_INVOKABLE bool add(const QString &draft);
    Q_INVOKABLE void setDone(const QString &id, bool done);
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void clearCompleted();

signals:
    void changed();
    void accentChanged();

private:
    QList<TodoItem> todos() const;
    void store(const QList<TodoItem> &todos);

    TodosPrefs &m_todos;
    Preferences &m_prefs;
};
