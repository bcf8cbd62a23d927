import QtQuick
import Tamsel

// Processor load as a ring, memory and battery as two small rows; a click opens the details.
Item {
    id: root
    readonly property Component popover: detail
    readonly property color primary: WidgetEnvironment.primary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            RingGauge {
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                value: SystemMonitor.cpu
                tint: SystemFormats.cpuTint(SystemMonitor.cpu, root.WidgetEnvironment.widgetTint)
                lineWidth: 4
                Column {
                    spacing: -1
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: SystemFormats.wholePercent(SystemMonitor.cpu)
                        textFormat: Text.PlainText
                        color: root.primary
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("CPU")
                        color: root.WidgetEnvironment.secondary
                        font.pixelSize: 7
                        font.bold: true
                    }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                StatRow {
                    symbol: "memorychip"
                    value: SystemFormats.wholePercent(SystemMonitor.memory) + "%"
                }
                StatRow {
                    visible: SystemMonitor.hasBattery
                    symbol: SystemFormats.batterySymbol(SystemMonitor.battery, SystemMonitor.isCharging)
                    value: SystemMonitor.battery + "%"
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(tile, detail) }
    Component { id: detail; SystemDetailView { } }
    HelpText { text: qsTr("CPU, memory and battery · click for full stats") }
}
