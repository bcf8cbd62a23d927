import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The devices family's section of the Notifications page: charge reminders before trips.
// Its texts keep the Notifications page's translation context, where they were first translated.
FormSection {
    title: qsTranslate("NotificationsSettings", "Device Batteries")

    NotificationsSettingsModel { id: wording }

    FormToggle {
        title: qsTranslate("NotificationsSettings", "Remind me to charge my devices before trips")
        checked: DevicesPrefs.batteryAlertsEnabled
        onToggled: (on) => DevicesPrefs.batteryAlertsEnabled = on
    }
    NotificationsStepper {
        visible: DevicesPrefs.batteryAlertsEnabled
        //: %1 is a percentage, without the % sign.
        title: qsTranslate("NotificationsSettings", "Warn when below %1%").arg(DevicesPrefs.batteryAlertThreshold)
        value: DevicesPrefs.batteryAlertThreshold
        from: 10; to: 90; step: 5
        onPicked: (v) => DevicesPrefs.batteryAlertThreshold = v
    }
    NotificationsStepper {
        visible: DevicesPrefs.batteryAlertsEnabled
        //: %1 is a duration, such as “30 min” or “1 hour”.
        title: qsTranslate("NotificationsSettings", "Remind me %1 before I need to leave").arg(wording.leadText(DevicesPrefs.batteryAlertLead))
        value: DevicesPrefs.batteryAlertLead
        from: 30; to: 240; step: 30
        onPicked: (v) => DevicesPrefs.batteryAlertLead = v
    }
    FormNote {
        visible: DevicesPrefs.batteryAlertsEnabled
        text: qsTranslate("NotificationsSettings", "For events with an address, Tamsel works out when you need to leave, allowing 30 minutes to get there, and tells you which devices to charge. Uses your calendars.")
    }
    FormRow {
        visible: DevicesPrefs.batteryAlertsEnabled
        Button {
            text: qsTranslate("NotificationsSettings", "Send Test Alert")
            onClicked: TripBatteryAlerts.sendTest()
        }
        Item { Layout.fillWidth: true }
    }
    FormNote {
        text: qsTranslate("NotificationsSettings", "iPhone, iPad and Apple Watch batteries are read over Wi-Fi from an iPhone this computer trusts, and headphones and other accessories over Bluetooth. Turn on the Device Batteries widget and click it for setup steps.")
    }
}
