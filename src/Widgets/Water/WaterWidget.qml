import QtQuick
import Tamsel

// Today's glasses against the goal, the reminder status and a button for one more glass.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: WaterTracker.start()

    // A mouse area takes the right click, so the bar's own menu does not open as well.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menu.popup()
    }
    TileMenu {
        id: menu
        items: [{text: qsTr("Remove a Glass"), id: "remove"},
                {text: qsTr("Start Today Over"), id: "startOver"},
                {text: qsTr("Reminders"), id: "reminders", checkable: true, checked: WaterPrefs.waterReminders}]
        onTriggered: (id) => {
            if (id === "remove")
                WaterTracker.removeGlass()
            else if (id === "startOver")
                WaterTracker.startOver()
            else if (id === "reminders")
                WaterPrefs.waterReminders = !WaterPrefs.waterReminders
        }
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            WaterGlass {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 34
                level: WaterTracker.level
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "countLine"
                    text: WaterTracker.countLine
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "status"
                    text: WaterTracker.status
                    textFormat: Text.PlainText
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
            }
            Rectangle {
                id: plus
                readonly property color tint: WidgetEnvironment.widgetTint.valid ? WidgetEnvironment.widgetTint : AppColors.cyan
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                antialiasing: true
                color: Qt.alpha(tint, 0.75)
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "plus"
                    size: 16
                    color: "white"
                }
                TapHandler { onTapped: WaterTracker.drink() }
                HelpText { text: qsTr("I drank a glass of water") }
            }
        }
    }
}
