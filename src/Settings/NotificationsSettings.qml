import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Reminders: each family that sends them brings its section, in the order of the settings table.
FormPage {
    Repeater {
        model: SettingsNavigation.sections("notifications")
        delegate: Loader {
            required property url modelData
            Layout.fillWidth: true
            source: modelData
        }
    }
}
