import QtQuick
import Tamsel

// Up to four ring gauges of the user's other devices, or a prompt to set them up; a click
// opens the list of every reading.
Item {
    id: root
    readonly property Component popover: detail

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property var devices: DeviceBatteryService.devices
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: DeviceBatteryService.reload()

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.green }

        Row {
            spacing: 10

            SymbolIcon {
                visible: root.devices.length === 0
                anchors.verticalCenter: parent.verticalCenter
                name: "iphone.gen3"
                size: 20
                color: tint.color
            }
            Column {
                visible: root.devices.length === 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Devices")
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                    color: root.secondary
                }
                Text {
                    text: qsTr("Click to set up")
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: root.primary
                }
            }

            Repeater {
                model: root.devices.slice(0, 4)
                Column {
                    id: gauge
                    required property var modelData
                    readonly property bool fresh: DevicesRules.isFresh(modelData)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    RingGauge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 36
                        height: 36
                        value: gauge.modelData.level / 100
                        tint: DevicesRules.tint(gauge.modelData, DevicesPrefs.batteryAlertThreshold)
                        lineWidth: 3.5
                        SymbolIcon {
                            name: gauge.modelData.charging ? "bolt.fill" : gauge.modelData.symbol
                            size: 12
                            color: root.primary
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: gauge.modelData.level + "%"
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Micro
                        font.weight: Font.Bold
                        color: gauge.fresh ? root.primary : root.secondary
                    }
                    HelpText { text: DevicesRules.help(gauge.modelData) }
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(tile, detail) }

    Component {
        id: detail
        Loader { source: "DevicesDetailView.qml" }
    }
}
