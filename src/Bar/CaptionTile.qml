import QtQuick
import Tamsel

// A tile that names the tool its popover holds: a symbol, then a caption over a title.
PopoverTile {
    id: root

    property alias symbol: icon.name
    property alias symbolSize: icon.size
    // The symbol's colour when widgets are not tinted.
    property alias accent: tint.fallback
    property alias caption: captionText.text
    property alias title: titleText.text

    AccentTinted { id: tint; fallback: root.primary }
    SymbolIcon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        color: tint.color
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Text {
            id: captionText
            color: root.secondary
            font.pixelSize: WidgetEnvironment.Footnote
            font.weight: Font.Medium
        }
        Text {
            id: titleText
            color: root.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
        }
    }
}
