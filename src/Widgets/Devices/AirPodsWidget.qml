import QtQuick
import Tamsel

// The paired headphones: their name and state, and a button that connects or disconnects them.
Tile {
    id: tile

    readonly property color primary: WidgetEnvironment.primary
    readonly property color accent: BarRules.accentColor(Preferences.accent)
    horizontalPadding: 12

    Component.onCompleted: Headphones.tileShown()

    Row {
        spacing: 10

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: Headphones.symbol
            size: 20
            color: Headphones.isConnected ? tile.accent : tile.WidgetEnvironment.secondary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            spacing: 1
            Text {
                width: parent.width
                text: Headphones.name !== "" ? Headphones.name : "AirPods"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
                color: tile.primary
            }
            Text {
                text: Headphones.status
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.Medium
                color: tile.WidgetEnvironment.secondary
            }
        }
        RoundButton {
            anchors.verticalCenter: parent.verticalCenter
            enabled: Headphones.canToggle
            symbol: Headphones.isConnected ? "xmark" : "link"
            fill: Headphones.isConnected ? Qt.alpha(tile.primary, 0.2) : AppColors.blue
            help: Headphones.isConnected ? qsTr("Disconnect") : qsTr("Connect")
            onAction: Headphones.toggle()
        }
    }
}
