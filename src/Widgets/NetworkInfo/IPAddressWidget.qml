import QtQuick
import Tamsel

// The public address with its country's flag, the country and the lookup time; a click opens
// the details.
Item {
    id: root
    readonly property Component popover: panel
    objectName: "ipAddressTile"
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    Component.onCompleted: NetworkInfoService.start()

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            Text {
                objectName: "flag"
                anchors.verticalCenter: parent.verticalCenter
                text: NetworkInfoService.tileFlag
                textFormat: Text.PlainText
                font.pixelSize: 24
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "headline"
                    text: NetworkInfoService.headline
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.DemiBold
                    font.family: "monospace"
                }
                Text {
                    objectName: "detailLine"
                    text: NetworkInfoService.detailLine
                    textFormat: Text.PlainText
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
            }
        }
    }
    HelpText { text: qsTr("Your public IP and the country the internet sees · click for details") }

    Component {
        id: panel
        Loader { source: "IPAddressPanel.qml" }
    }
}
