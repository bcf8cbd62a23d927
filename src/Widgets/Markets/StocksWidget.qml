import QtQuick
import Tamsel

// The stock watch list on the bar: one market tile per chunk of four quotes (one given page,
// or every chunk for the compact widget). A click opens the panel that edits the watch list.
Row {
    id: root
    readonly property Component popover: panel

    property bool compact: false
    property int page: -1

    spacing: 8

    StocksWidgetModel {
        id: stocks
        compact: root.compact
        page: root.page
    }

    Repeater {
        model: stocks.tiles
        Item {
            id: cell
            required property var modelData
            readonly property int index: modelData.index
            readonly property bool open: stocks.openTile === index

            implicitWidth: tile.implicitWidth
            implicitHeight: tile.implicitHeight

            MarketTile {
                id: tile
                anchors.fill: parent
                title: qsTr("Stocks")
                symbol: "chart.line.uptrend.xyaxis"
                quotes: cell.modelData.quotes
                status: cell.modelData.status
                compact: stocks.compact
            }
            MouseArea {
                anchors.fill: parent
                onClicked: stocks.toggle(cell.index)
            }
            HelpText { text: qsTr("Click to add or remove stocks") }

            onOpenChanged: open ? PopoverHost.open(cell, panel) : PopoverHost.close(cell)
            Connections {
                target: PopoverHost
                function onOpenChanged() {
                    if (!PopoverHost.isOpen(cell))
                        stocks.dismissed(cell.index)
                }
            }
            Component.onCompleted: stocks.appeared()
        }
    }

    Component { id: panel; StocksPanel {} }
}
