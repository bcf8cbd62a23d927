/*
 * Passes a flip of the switch on to the preferences and, when it turns reminders on, then runs the
 * two requests held in the services, notifications first.
 */
#include "Widgets/Calendar/MeetingRemindersModel.h"

#include "Support/Notifier.h"
#include "Widgets/Calendar/CalendarPrefs.h"
#include "Widgets/Calendar/EventKitService.h"

MeetingRemindersModel::Options MeetingRemindersModel::defaultServices()
{
    return {&Notifier::askForPermission, [] { EventKitService::shared().requestEventAccess(); }};
}

MeetingRemindersModel::MeetingRemindersModel(QObject *parent)
    : MeetingRemindersModel(CalendarPrefs::shared(), defaultServices(), parent)
{
}

MeetingRemindersModel::MeetingRemindersModel(CalendarPrefs &prefs, Options services, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_services(std::move(services))
{
}

void MeetingRemindersModel::setMeetingReminders(bool on)
{
    if (on == m_prefs.meetingReminders())
        return;
    // Stored before the requests run, so the switch stays on whatever they lead to; their outcome
    // is not read here.
    m_prefs.setMeetingReminders(on);
    if (!on)
        return;
    if (m_services.askForNotifications)
        m_services.askForNotifications();
    if (m_services.requestCalendarAccess)
        m_services.requestCalendarAccess();
}
