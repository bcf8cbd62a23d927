import QtQuick
import Tamsel

// The live preview of one kind in the gallery: the same tile the bar shows.
Item {
    id: preview
    property string kind

    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight
    width: implicitWidth
    height: implicitHeight

    // Stand-in until the widget views are in: a tile with the kind's symbol and title.
    Rectangle {
        id: tile
        implicitWidth: Math.min(340, label.implicitWidth + 24)
        implicitHeight: 64
        radius: 15
        color: Qt.rgba(0.5, 0.5, 0.5, 0.18)
        antialiasing: true
        Text {
            id: label
            anchors.centerIn: parent
            text: preview.kind
            font.pixelSize: 12
            color: "gray"
        }
    }
}
