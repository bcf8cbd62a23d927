import QtQuick

// One hand of the analog face: its lower end on the face centre, turned clockwise from 12.
Item {
    id: hand
    property real length
    property real thickness
    property real angle
    property color color

    anchors.fill: parent
    rotation: angle
    Rectangle {
        x: (hand.width - hand.thickness) / 2
        y: hand.height / 2 - hand.length
        width: hand.thickness
        height: hand.length
        radius: hand.thickness / 2
        color: hand.color
        antialiasing: true
    }
}
