import QtQuick
import Tamsel

SearchTile {
    symbol: "folder"
    placeholder: qsTr("Find files…")
    help: qsTr("Find files by name in your home folder")
    panel: Component { FileSearchPanel { } }
}
