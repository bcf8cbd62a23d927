import QtQuick
import Tamsel

// The common chrome of every widget tile: a 64-point plate that brightens under the pointer,
// with the content centred and shrunk when the bar allows less width than it wants, or when it
// is taller than the plate.
//
//     Tile { horizontalPadding: 12; Row { ... } }
//
// The content is laid out at its own implicit size; it must not anchor to the tile.
Item {
    id: tile

    required property real horizontalPadding
    default property alias content: holder.data
    readonly property bool hovering: hover.hovered
    readonly property real maxWidth: WidgetEnvironment.tileMaxWidth
    readonly property size natural: Qt.size(holder.childrenRect.width, holder.childrenRect.height)
    readonly property real contentScale: BarRules.tileScale(natural, maxWidth, horizontalPadding)

    implicitWidth: natural.width * contentScale + 2 * horizontalPadding
    implicitHeight: 64

    Rectangle {
        id: plate
        anchors.fill: parent
        radius: 15
        antialiasing: true
        color: BarRules.plateColor(tile.WidgetEnvironment.darkScheme, tile.hovering)
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }

    Item {
        id: holder
        anchors.centerIn: parent
        width: tile.natural.width
        height: tile.natural.height
        scale: tile.contentScale
    }

    HoverHandler { id: hover }
}
