import QtQuick
import Tamsel

// A tile that opens its popover on a click: the bar's plate with a row of items, a help text for
// the whole tile. The items go straight into the row:
//
//     PopoverTile { popover: panel; help: qsTr("…"); SymbolIcon { … } Column { … } }
Item {
    id: root

    property Component popover
    property alias help: helpText.text
    default property alias content: row.data
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    TapHandler { onTapped: PopoverHost.toggle(root, root.popover) }

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            id: row
            spacing: 10
        }
    }
    HelpText { id: helpText }
}
