/*
 * Ties the habit list to its stored key and signal.
 */
#include "Widgets/Habits/HabitsPrefs.h"

HabitsPrefs::HabitsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_habits(this, &HabitsPrefs::habitsChanged, defaults, QStringLiteral("habits"))
{
}
