import QtQuick
import Tamsel

// How much of its design capacity the battery still holds, a verdict and the charge cycles; a
// click opens the power settings.
Item {
    id: root
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    BatteryHealthModel { id: health; widgetTint: root.WidgetEnvironment.widgetTint }

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            visible: !health.hasBattery
            spacing: 6
            SymbolIcon { anchors.verticalCenter: parent.verticalCenter; name: "battery.0percent"; size: 14; color: root.primary }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("No battery in this computer")
                color: root.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
        }
        Row {
            visible: health.hasBattery
            spacing: 10
            RingGauge {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                value: health.ringValue
                tint: health.ringTint
                lineWidth: 5
                Text {
                    text: health.ringText
                    textFormat: Text.PlainText
                    color: root.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.bold: true
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text { text: qsTr("Battery Health"); color: root.secondary; font.pixelSize: WidgetEnvironment.Footnote; font.weight: Font.Medium }
                Text { textFormat: Text.PlainText; text: health.summary; color: root.primary; font.pixelSize: WidgetEnvironment.Body; font.weight: Font.DemiBold }
                Text { textFormat: Text.PlainText; visible: health.hasCycles; text: health.cyclesText; color: root.secondary; font.pixelSize: WidgetEnvironment.Caption }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: health.openSettings()
    }
    HelpText { text: qsTr("Capacity left compared with a new battery, and charge cycles. Click for power settings.") }
}
