import QtQuick
import Tamsel

// One direction's rate in large figures.
Tile {
    id: tile
    // "download" or "upload"
    property string direction: "download"
    readonly property bool isUpload: direction === "upload"
    readonly property color primary: WidgetEnvironment.primary
    horizontalPadding: 12

    Component.onCompleted: NetworkMonitor.start()

    AccentTinted { id: tint; fallback: tile.isUpload ? AppColors.purple : AppColors.cyan }

    Row {
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: tile.isUpload ? "arrow.up" : "arrow.down"
            size: 16
            font.bold: true
            color: tint.color
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(84, implicitWidth)
            spacing: 0
            Text {
                text: SystemFormats.rate(tile.isUpload ? NetworkMonitor.upload : NetworkMonitor.download)
                textFormat: Text.PlainText
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Value
                font.weight: Font.DemiBold
            }
            Text {
                text: tile.isUpload ? qsTr("Upload") : qsTr("Download")
                color: tile.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Caption
                font.weight: Font.Medium
            }
        }
    }
}
