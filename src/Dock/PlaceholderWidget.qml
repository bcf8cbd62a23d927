import QtQuick
import Tamsel

// A stand-in tile for a widget kind: its symbol and title in the common chrome.
Tile {
    id: placeholder

    required property string kind

    horizontalPadding: 12
    Row {
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: BarRules.kindSymbol(placeholder.kind)
            size: 18
            color: tint.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: BarRules.kindTitle(placeholder.kind)
            font.pixelSize: 13
            color: placeholder.WidgetEnvironment.primary
        }
        AccentTinted { id: tint; fallback: placeholder.WidgetEnvironment.primary }
    }
}
