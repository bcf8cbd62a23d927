import QtQuick
import Tamsel

// The top five coins of the chosen ranking; a click opens them as a list with their source.
Item {
    id: root
    readonly property Component popover: list

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    CryptoWidgetModel { id: crypto }

    MarketTile {
        id: tile
        anchors.fill: parent
        title: qsTr("Crypto")
        symbol: "bitcoinsign.circle"
        quotes: CryptoService.quotes
        status: CryptoService.status
    }
    MouseArea {
        anchors.fill: parent
        onClicked: crypto.toggle()
    }
    HelpText { text: qsTr("Top 5 cryptocurrencies · click for details") }

    Connections {
        target: crypto
        function onShowingListChanged() {
            crypto.showingList ? PopoverHost.open(root, list) : PopoverHost.close(root)
        }
    }
    Connections {
        target: PopoverHost
        function onOpenChanged() {
            if (!PopoverHost.isOpen(root))
                crypto.dismissed()
        }
    }
    Component.onCompleted: crypto.appeared()

    Component {
        id: list
        MarketList {
            title: crypto.listTitle
            quotes: CryptoService.quotes
            source: crypto.sourceLine
        }
    }
}
