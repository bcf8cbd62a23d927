import QtQuick
import Tamsel

// Opens the offline developer tools.
Item {
    id: root
    readonly property Component popover: panel
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            AccentTinted { id: tint; fallback: tile.primary }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "wrench.and.screwdriver"
                size: 20
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Dev Tools")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("UUID, hash, Base64…")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
            }
        }
    }
    HelpText { text: qsTr("Generate UUIDs and passwords, encode Base64, hash, format JSON and convert timestamps · works offline") }

    Component {
        id: panel
        Loader { source: "DevToolsPanel.qml" }
    }
}
