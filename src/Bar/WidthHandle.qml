import QtQuick
import Tamsel

// The clear strip on a side bar's inner edge that drags its width.
Item {
    id: handle

    signal moved()
    signal ended()

    width: 8

    MoveGesture {
        anchors.fill: parent
        cursorShape: Qt.SizeHorCursor
        hoverEnabled: true
        onMoved: handle.moved()
        onEnded: handle.ended()
        HelpText { text: qsTr("Drag to change the width") }
    }
}
