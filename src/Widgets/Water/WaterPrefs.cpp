/*
 * Ties each water setting to its storage key and change signal, with defaults of 8 glasses, 60
 * minutes, reminders on and a count of 0; the day is given none.
 */
#include "Widgets/Water/WaterPrefs.h"

WaterPrefs::WaterPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_waterGoal(this, &WaterPrefs::waterGoalChanged, defaults, QStringLiteral("waterGoal"), 8)
    , m_waterInterval(this, &WaterPrefs::waterIntervalChanged, defaults, QStringLiteral("waterInterval"), 60)
    , m_waterReminders(this, &WaterPrefs::waterRemindersChanged, defaults, QStringLiteral("waterReminders"), true)
    , m_waterCount(this, &WaterPrefs::waterCountChanged, defaults, QStringLiteral("waterCount"), 0)
    , m_waterDay(this, &WaterPrefs::waterDayChanged, defaults, QStringLiteral("waterDay"))
{
}
