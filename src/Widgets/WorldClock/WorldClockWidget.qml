import QtQuick
import Tamsel

// The time in up to four chosen cities, with each one's offset from local time.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    horizontalPadding: 12

    WorldClockModel { id: clocks }

    Row {
        spacing: 14
        Text {
            visible: clocks.clocks.length === 0
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Add time zones in Settings")
            color: tile.secondary
            font.pixelSize: WidgetEnvironment.Body
        }
        Repeater {
            model: clocks.clocks
            Column {
                id: clock
                required property var modelData
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                width: Math.max(54, implicitWidth)
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: clock.modelData.city
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Caption
                    font.weight: Font.DemiBold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: clock.modelData.time
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: clock.modelData.offset
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Micro
                    font.weight: Font.Medium
                }
            }
        }
    }
    HelpText { text: qsTr("World Clocks · choose the cities in Settings → General") }
}
