/*
 * Keeps the whole habit list as one setting. There is no write for a single habit: a caller takes
 * a copy from habits(), changes it and hands the full list to setHabits().
 */
#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Support/RecordSetting.h"
#include "Widgets/Habits/Habit.h"

// The habits family's saved habits.
class HabitsPrefs : public QObject, public SharedSettings<HabitsPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<Habit> habits READ habits WRITE setHabits NOTIFY habitsChanged)

public:
    explicit HabitsPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QList<Habit> habits() const { return m_habits.get(); }
    void setHabits(const QList<Habit> &value) { m_habits.set(value); }

signals:
    void habitsChanged();

private:
    Setting<QList<Habit>, RecordListCodec<Habit>> m_habits;
};
