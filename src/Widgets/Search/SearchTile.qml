import QtQuick
import Tamsel

// A symbol, a placeholder and an arrow; a click opens the search panel.
Item {
    id: root
    readonly property Component popover: panel
    required property string symbol
    required property string placeholder
    required property string help
    required property Component panel

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    TapHandler { onTapped: PopoverHost.toggle(root, root.panel) }

    Tile {
        id: tile
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 8
            AccentTinted { id: tint; fallback: tile.secondary }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                size: 14
                color: tint.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                // The placeholder is the tile's own words: a longer translation widens the tile.
                width: Math.max(130, implicitWidth)
                text: root.placeholder
                textFormat: Text.PlainText
                color: tile.secondary
                font.pixelSize: WidgetEnvironment.Headline
                elide: Text.ElideRight
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.right.circle.fill"
                size: 17
                color: tile.secondary
            }
        }
    }
    HelpText { text: root.help }
}
