import QtQuick
import Tamsel

SearchTile {
    symbol: "magnifyingglass"
    placeholder: qsTr("Search the web…")
    help: qsTr("Search the web in your browser")
    panel: Component { WebSearchPanel { } }
}
