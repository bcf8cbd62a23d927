import QtQuick
import Tamsel

// A fixed label; a click opens the panel that turns the copied text into a QR code.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: tile.primary }

        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "qrcode"
                size: 26
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("QR Code")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("From clipboard")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }
    HelpText { text: qsTr("Turn the copied link or text into a QR code to scan with your phone") }

    Component {
        id: panel
        Loader { source: "QRCodePanel.qml" }
    }
}
