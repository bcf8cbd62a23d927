import QtQuick
import Tamsel

// Opens the table of the 128 ASCII codes.
Item {
    id: root
    readonly property Component popover: table
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    TapHandler { onTapped: PopoverHost.toggle(root, table) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            AccentTinted { id: tint; fallback: AppColors.mint }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "{~}"
                color: tint.color
                font.family: "monospace"
                font.pixelSize: WidgetEnvironment.Value
                font.weight: Font.Bold
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("ASCII")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("Symbols & codes")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    HelpText { text: qsTr("Every ASCII character with its decimal, hex, octal and HTML code") }

    Component {
        id: table
        Loader { source: "AsciiTableView.qml" }
    }
}
