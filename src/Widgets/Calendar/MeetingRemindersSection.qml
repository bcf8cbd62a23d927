import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The calendar's section of the Notifications page: reminders before meetings.
// Its texts keep the Notifications page's translation context, where they were first translated.
FormSection {
    title: qsTranslate("NotificationsSettings", "Meetings")

    MeetingRemindersModel { id: reminders }

    FormToggle {
        title: qsTranslate("NotificationsSettings", "Remind me 5 minutes before, with a Join button")
        checked: CalendarPrefs.meetingReminders
        onToggled: (on) => reminders.setMeetingReminders(on)
    }
}
