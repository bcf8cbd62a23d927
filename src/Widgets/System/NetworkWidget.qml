import QtQuick
import Tamsel

// Download and upload rates over all interfaces, with a sparkline of the download history.
Tile {
    id: tile
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 12

    Component.onCompleted: NetworkMonitor.start()

    AccentTinted { id: downTint; fallback: AppColors.green }
    AccentTinted { id: upTint; fallback: AppColors.blue }

    Row {
        spacing: 10
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            spacing: 4
            Row {
                spacing: 5
                SymbolIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow.down"; size: 12; color: downTint.color }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: SystemFormats.rate(NetworkMonitor.download)
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
            Row {
                spacing: 5
                SymbolIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow.up"; size: 12; color: upTint.color }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: SystemFormats.rate(NetworkMonitor.upload)
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
        Sparkline {
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 26
            values: NetworkMonitor.history
            color: AppColors.green
        }
    }

    HelpText { text: qsTr("Network speed (all interfaces)") }
}
