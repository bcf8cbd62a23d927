import QtQuick
import Tamsel

// One delivery: its state symbol, title and one-line summary. Compact on the tile.
Row {
    id: row

    property var item: ({})
    property bool compact: false
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    spacing: 8

    Item {
        id: icon
        width: row.compact ? 18 : 24
        height: texts.height
        SymbolIcon {
            anchors.centerIn: parent
            name: row.item.symbol || "shippingbox.fill"
            size: row.compact ? 13 : 16
            font.weight: Font.DemiBold
            color: row.item.color ? row.item.color : row.secondary
        }
    }

    Column {
        id: texts
        width: Math.max(0, row.width - icon.width - row.spacing)
        Text {
            width: parent.width
            text: row.item.title || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: row.compact ? WidgetEnvironment.Footnote : WidgetEnvironment.Headline
            font.weight: Font.DemiBold
            color: row.primary
        }
        Text {
            width: parent.width
            text: row.item.summary || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: row.compact ? WidgetEnvironment.Caption : WidgetEnvironment.Footnote
            color: row.secondary
        }
    }
}
