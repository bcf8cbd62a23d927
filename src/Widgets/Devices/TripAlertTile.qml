import QtQuick
import Tamsel

// The current trip battery alert: which event is coming, when to leave, the devices to charge
// with their levels, and a button that dismisses it.
Tile {
    id: tile

    required property var alert
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    horizontalPadding: 12

    Rectangle {
        parent: tile
        anchors.fill: parent
        radius: 15
        color: "transparent"
        border.width: 1.5
        border.color: Qt.alpha(AppColors.warning, 0.7)
        antialiasing: true
    }

    Row {
        spacing: 10

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "bolt.batteryblock.fill"
            size: 20
            color: AppColors.warning
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(250, Math.max(headingText.implicitWidth, action.implicitWidth, levels.implicitWidth))
            spacing: 2
            Text {
                id: headingText
                width: parent.width
                text: (TripBatteryAlerts.minute, TripBatteryAlerts.heading(tile.alert))
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: WidgetEnvironment.Caption
                font.weight: Font.Medium
                color: tile.secondary
            }
            Text {
                id: action
                width: parent.width
                text: TripBatteryAlerts.callToAction(tile.alert)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.Bold
                color: tile.primary
            }
            Row {
                id: levels
                spacing: 8
                Repeater {
                    model: tile.alert ? tile.alert.devices : []
                    Row {
                        id: label
                        required property var modelData
                        readonly property color tint: modelData.level > 19 ? AppColors.warning : AppColors.danger
                        spacing: 2
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: label.modelData.symbol
                            size: 10
                            color: label.tint
                        }
                        Text {
                            text: qsTr("%1%").arg(label.modelData.level)
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Caption
                            font.weight: Font.DemiBold
                            color: label.tint
                        }
                    }
                }
            }
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "xmark.circle.fill"
            size: 14
            color: tile.secondary
            TapHandler { onTapped: TripBatteryAlerts.dismissAlert() }
            HelpText { text: qsTr("Dismiss") }
        }
    }

    HelpText { text: qsTr("Charge these before you leave") }
}
