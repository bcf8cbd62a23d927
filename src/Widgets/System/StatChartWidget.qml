import QtQuick
import Tamsel

// The current value and a small chart of the recent history of processor load, memory use or
// network rates; a click opens the details.
Item {
    id: root
    readonly property Component popover: detail
    // "cpu", "memory" or "network"
    property string stat: "cpu"

    readonly property color primary: WidgetEnvironment.primary
    readonly property color widgetTint: WidgetEnvironment.widgetTint
    readonly property bool tinted: widgetTint.valid
    readonly property bool isNetwork: stat === "network"
    readonly property double scale: SystemFormats.networkScale(NetworkMonitor.history, NetworkMonitor.uploadHistory)

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: if (isNetwork) NetworkMonitor.start()

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        Column {
            spacing: 4
            Item {
                width: chartArea.width
                height: Math.max(label.height, value.height)
                Row {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AccentTinted { id: titleTint; fallback: root.stat === "memory" ? AppColors.blue : AppColors.cyan }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.stat === "memory" ? "memorychip" : root.isNetwork ? "arrow.up.arrow.down" : "cpu"
                        size: 11
                        color: titleTint.color
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.isNetwork
                        text: root.stat === "memory" ? qsTr("Memory") : qsTr("CPU")
                        color: titleTint.color
                        font.pixelSize: WidgetEnvironment.Footnote
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    id: value
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.isNetwork
                          ? "\u2193 " + SystemFormats.rate(NetworkMonitor.download) + "  \u2191 " + SystemFormats.rate(NetworkMonitor.upload)
                          : SystemFormats.localePercent(root.stat === "memory" ? SystemMonitor.memory : SystemMonitor.cpu)
                    color: root.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
            Item {
                id: chartArea
                width: Math.max(170, label.width + 8 + value.width)
                height: 30
                LineChart {
                    width: 170
                    height: 30
                    anchors.centerIn: parent
                    visible: !root.isNetwork
                    values: root.stat === "memory" ? SystemMonitor.memoryHistory : SystemMonitor.cpuHistory
                    tint: root.tinted ? root.widgetTint : (root.stat === "memory" ? AppColors.blue : AppColors.cyan)
                    filled: true
                }
                LineChart {
                    width: 170
                    height: 30
                    anchors.centerIn: parent
                    visible: root.isNetwork
                    values: SystemFormats.scaled(NetworkMonitor.history, root.scale)
                    tint: AppColors.cyan
                    filled: true
                }
                LineChart {
                    width: 170
                    height: 30
                    anchors.centerIn: parent
                    visible: root.isNetwork
                    values: SystemFormats.scaled(NetworkMonitor.uploadHistory, root.scale)
                    tint: root.tinted ? Qt.alpha(root.widgetTint, 0.6) : AppColors.purple
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(tile, detail) }
    Component { id: detail; SystemDetailView { } }
    HelpText { text: qsTr("Click for full system details") }
}
