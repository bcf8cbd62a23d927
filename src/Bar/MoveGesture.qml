import QtQuick

// Moves the panel: each step of a drag of at least one point, then its end. The controller
// reads the pointer itself, so only the events matter here.
MouseArea {
    id: gesture

    signal moved()
    signal ended()

    property point pressPoint
    property bool dragging: false

    acceptedButtons: Qt.LeftButton
    preventStealing: true
    onPressed: mouse => { pressPoint = Qt.point(mouse.x, mouse.y); dragging = false }
    onPositionChanged: mouse => {
        if (!dragging && Math.hypot(mouse.x - pressPoint.x, mouse.y - pressPoint.y) < 1)
            return
        dragging = true
        moved()
    }
    onReleased: if (dragging) { dragging = false; ended() }
    onCanceled: if (dragging) { dragging = false; ended() }
}
