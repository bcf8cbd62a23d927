import QtQuick
import Tamsel

// One quote in a panel or list: symbol and name, sparkline, price with currency and change.
Row {
    id: row

    required property var quote
    property real nameWidth: 100
    property real sparkWidth: 50
    property real sparkHeight: 16
    property real rowWidth: 312

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    spacing: 8

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: row.nameWidth
        Text {
            width: parent.width
            text: row.quote.symbol
            textFormat: Text.PlainText
            color: row.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: row.quote.name
            textFormat: Text.PlainText
            color: row.secondary
            font.pixelSize: WidgetEnvironment.Caption
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Sparkline {
        anchors.verticalCenter: parent.verticalCenter
        width: row.sparkWidth
        height: row.sparkHeight
        values: row.quote.history
        color: BarRules.accentTinted(row.WidgetEnvironment.widgetTint, row.quote.changeColor)
    }
    // The flexible space: whatever the row's width leaves.
    Item {
        width: Math.max(0, row.rowWidth - row.nameWidth - row.sparkWidth - prices.width - 3 * row.spacing)
        height: 1
    }
    Column {
        id: prices
        anchors.verticalCenter: parent.verticalCenter
        Text {
            anchors.right: parent.right
            text: row.quote.priceLine
            textFormat: Text.PlainText
            color: row.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
        }
        Text {
            anchors.right: parent.right
            text: row.quote.changeText
            textFormat: Text.PlainText
            color: row.quote.changeColor
            font.pixelSize: WidgetEnvironment.Caption
            font.weight: Font.DemiBold
        }
    }
}
