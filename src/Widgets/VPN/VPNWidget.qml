import QtQuick
import Tamsel

// The most relevant VPN with its state and a power button; a click elsewhere lists them all.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: {
        VPNService.start()
        NetworkInfoService.start()
    }

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                name: VPNService.connected ? "lock.shield.fill" : "lock.open"
                size: 20
                color: VPNService.connected ? "#34C759" : tile.secondary
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "name"
                    width: Math.min(implicitWidth, 130)
                    text: VPNService.primaryName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "subtitle"
                    text: VPNService.subtitle
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
            }
            RoundButton {
                objectName: "powerButton"
                readonly property string status: VPNService.primaryStatus
                visible: VPNService.hasPrimary
                anchors.verticalCenter: parent.verticalCenter
                symbol: "power"
                fill: status === "Connected" ? "#34C759" : Qt.rgba(0.56, 0.56, 0.58, 0.6)
                help: status === "Connected" ? qsTr("Disconnect") : qsTr("Connect")
                opacity: status === "Connecting" || status === "Disconnecting" ? 0.5 : 1
                onAction: VPNService.toggle(VPNService.primaryId)
            }
        }
    }
    HelpText { text: qsTr("Connect or disconnect the VPNs set up on this computer · click for all of them") }

    Component {
        id: panel
        Loader { source: "VPNPanel.qml" }
    }
}
