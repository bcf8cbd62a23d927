import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The water family's section of the Notifications page: reminders to drink, and the goal.
// Its texts keep the Notifications page's translation context, where they were first translated.
FormSection {
    title: qsTranslate("NotificationsSettings", "Drink Water")

    WaterRemindersModel { id: reminders }

    FormToggle {
        title: qsTranslate("NotificationsSettings", "Remind me to drink")
        checked: WaterPrefs.waterReminders
        onToggled: (on) => reminders.setWaterReminders(on)
    }
    NotificationsStepper {
        title: qsTranslate("NotificationsSettings", "Every %n minutes", "", WaterPrefs.waterInterval)
        enabled: WaterPrefs.waterReminders
        opacity: enabled ? 1 : 0.45
        value: WaterPrefs.waterInterval
        from: 15; to: 240; step: 15
        onPicked: (v) => WaterPrefs.waterInterval = v
    }
    NotificationsStepper {
        title: qsTranslate("NotificationsSettings", "Daily goal: %n glasses", "", WaterPrefs.waterGoal)
        value: WaterPrefs.waterGoal
        from: 1; to: 20; step: 1
        onPicked: (v) => WaterPrefs.waterGoal = v
    }
    FormNote {
        text: qsTranslate("NotificationsSettings", "Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.")
    }
}
