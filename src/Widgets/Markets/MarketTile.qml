import QtQuick
import Tamsel

// A market tile: one column per quote (symbol, price, change, sparkline), or a compact table
// without sparklines; without quotes, a header with the symbol, title and status.
Tile {
    id: tile

    property string title
    property string symbol
    property var quotes: []
    property string status
    property bool compact: false

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    horizontalPadding: 12

    AccentTinted { id: headerTint; fallback: AppColors.yellow }
    AccentTinted { id: symbolTint; fallback: tile.secondary }

    Loader {
        sourceComponent: tile.compact && tile.quotes.length > 0 ? table : standard
    }

    Component {
        id: standard
        Row {
            spacing: 10

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.quotes.length === 0
                name: tile.symbol
                size: 20
                color: headerTint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.quotes.length === 0
                spacing: 1
                Text {
                    text: tile.title
                    textFormat: Text.PlainText
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: tile.status
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
            Repeater {
                model: tile.quotes
                Column {
                    id: column
                    required property var modelData
                    width: Math.max(52, implicitWidth)
                    spacing: 1
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.modelData.tileSymbol
                        textFormat: Text.PlainText
                        color: symbolTint.color
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                        maximumLineCount: 1
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.modelData.priceText
                        textFormat: Text.PlainText
                        color: tile.primary
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.modelData.changeText
                        textFormat: Text.PlainText
                        color: column.modelData.changeColor
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                    }
                    // Keeps its frame without a line, so the columns stay aligned.
                    Sparkline {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 44
                        height: 8
                        values: column.modelData.history
                        color: BarRules.accentTinted(tile.WidgetEnvironment.widgetTint, column.modelData.changeColor)
                    }
                }
            }
        }
    }

    // The compact table: three columns whose cells share one row height.
    Component {
        id: table
        Row {
            spacing: 10
            Column {
                spacing: 1
                Repeater {
                    model: tile.quotes
                    Text {
                        required property var modelData
                        height: 14
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.tileSymbol
                        textFormat: Text.PlainText
                        color: symbolTint.color
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                        maximumLineCount: 1
                    }
                }
            }
            Column {
                spacing: 1
                Repeater {
                    model: tile.quotes
                    Text {
                        required property var modelData
                        anchors.right: parent ? parent.right : undefined
                        height: 14
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.priceText
                        textFormat: Text.PlainText
                        color: tile.primary
                        font.pixelSize: WidgetEnvironment.Footnote
                        font.weight: Font.DemiBold
                    }
                }
            }
            Column {
                spacing: 1
                Repeater {
                    model: tile.quotes
                    Text {
                        required property var modelData
                        anchors.right: parent ? parent.right : undefined
                        height: 14
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.changeText
                        textFormat: Text.PlainText
                        color: modelData.changeColor
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
