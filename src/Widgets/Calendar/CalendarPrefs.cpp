/*
 * Ties the calendar settings to their keys and converts the optional reminders list id to and from
 * the QVariant that QML sees.
 */
#include "Widgets/Calendar/CalendarPrefs.h"

CalendarPrefs::CalendarPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_meetingReminders(this, &CalendarPrefs::meetingRemindersChanged, defaults, QStringLiteral("meetingReminders"),
                         false)
    , m_remindersListID(this, &CalendarPrefs::remindersListIDChanged, defaults, QStringLiteral("remindersListID"))
    , m_calendarBackend(this, defaults, QStringLiteral("calendarBackend"))
    , m_calendarFolder(this, defaults, QStringLiteral("calendarFolder"))
{
}

QVariant CalendarPrefs::remindersListIDValue() const
{
    const auto id = remindersListID();
    return id ? QVariant(*id) : QVariant();
}

void CalendarPrefs::setRemindersListIDValue(const QVariant &value)
{
    // A null from QML is a valid QVariant that holds null, so both tests are needed to clear the
    // id.
    setRemindersListID(value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt);
}
