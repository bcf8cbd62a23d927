import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Meeting, drink-water and trip battery reminders, and their few numbers.
FormPage {
    id: page

    NotificationsSettingsModel { id: reminders }

    FormSection {
        title: qsTr("Meetings")
        FormToggle {
            title: qsTr("Remind me 5 minutes before, with a Join button")
            checked: CalendarPrefs.meetingReminders
            onToggled: (on) => reminders.setMeetingReminders(on)
        }
    }

    FormSection {
        title: qsTr("Drink Water")
        FormToggle {
            title: qsTr("Remind me to drink")
            checked: WaterPrefs.waterReminders
            onToggled: (on) => reminders.setWaterReminders(on)
        }
        NotificationsStepper {
            title: qsTr("Every %n minutes", "", WaterPrefs.waterInterval)
            enabled: WaterPrefs.waterReminders
            opacity: enabled ? 1 : 0.45
            model: reminders
            value: WaterPrefs.waterInterval
            from: 15; to: 240; step: 15
            onPicked: (v) => WaterPrefs.waterInterval = v
        }
        NotificationsStepper {
            title: qsTr("Daily goal: %n glasses", "", WaterPrefs.waterGoal)
            model: reminders
            value: WaterPrefs.waterGoal
            from: 1; to: 20; step: 1
            onPicked: (v) => WaterPrefs.waterGoal = v
        }
        FormNote {
            text: qsTr("Reminders come between 9:00 and 21:00 while the Drink Water widget is on your bar, and stop once you reach your goal.")
        }
    }

    FormSection {
        title: qsTr("Device Batteries")
        FormToggle {
            title: qsTr("Remind me to charge my devices before trips")
            checked: DevicesPrefs.batteryAlertsEnabled
            onToggled: (on) => reminders.setBatteryAlertsEnabled(on)
        }
        NotificationsStepper {
            visible: DevicesPrefs.batteryAlertsEnabled
            //: %1 is a percentage, without the % sign.
            title: qsTr("Warn when below %1%").arg(DevicesPrefs.batteryAlertThreshold)
            model: reminders
            value: DevicesPrefs.batteryAlertThreshold
            from: 10; to: 90; step: 5
            onPicked: (v) => DevicesPrefs.batteryAlertThreshold = v
        }
        NotificationsStepper {
            visible: DevicesPrefs.batteryAlertsEnabled
            //: %1 is a duration, such as “30 min” or “1 hour”.
            title: qsTr("Remind me %1 before I need to leave").arg(reminders.leadText(DevicesPrefs.batteryAlertLead))
            model: reminders
            value: DevicesPrefs.batteryAlertLead
            from: 30; to: 240; step: 30
            onPicked: (v) => DevicesPrefs.batteryAlertLead = v
        }
        FormNote {
            visible: DevicesPrefs.batteryAlertsEnabled
            text: qsTr("For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.")
        }
        FormRow {
            visible: DevicesPrefs.batteryAlertsEnabled
            Button {
                text: qsTr("Send Test Alert")
                onClicked: reminders.sendTestAlert()
            }
            Item { Layout.fillWidth: true }
        }
        FormNote {
            text: qsTr("iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.")
        }
    }
}
