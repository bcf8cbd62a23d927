import QtQuick
import Tamsel

// Opens the translation panel on the copied text.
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

        AccentTinted { id: tint; fallback: "#007AFF" }

        Row {
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "translate"
                size: 20
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Translate")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("Copied text")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    TapHandler { onTapped: PopoverHost.toggle(root, panel) }
    HelpText { text: qsTr("Translate the copied text on this computer, offline") }

    Component {
        id: panel
        Loader { source: "TranslatePanel.qml" }
    }
}
