import QtQuick
import QtQuick.Layouts
import Tamsel

// The apps tile's popover: the most-used applications, ready to pin.
Item {
    id: panel
    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 28

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: panel.width - 28
        spacing: 10

        Text {
            text: qsTr("Your most-used apps")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.DemiBold
        }
        SuggestedAppsView {
            Layout.fillWidth: true
            limit: 8
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Based on how often you open each app and how long you use it. Stays on this computer.")
            color: panel.WidgetEnvironment.secondary
            font.pixelSize: WidgetEnvironment.Caption
            wrapMode: Text.Wrap
        }
        WindowListNote {
            Layout.fillWidth: true
            visible: apps.missesWindows
        }
    }

    AppsModel { id: apps }
}
