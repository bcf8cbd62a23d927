import QtQuick
import Tamsel

// The grab handle at the top centre of the free-form box; edges and corners resize through the
// controller's border.
Item {
    id: handles

    signal moved()
    signal ended()

    Item {
        id: grab
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: 36 + 2 * 10
        height: 4 + 2 * 6
        Rectangle {
            anchors.centerIn: parent
            width: 36; height: 4
            radius: 2
            antialiasing: true
            color: handles.WidgetEnvironment.tertiary
        }
        MoveGesture {
            anchors.fill: parent
            onMoved: handles.moved()
            onEnded: handles.ended()
            HelpText { text: qsTr("Drag to move · drag an edge or corner to resize") }
        }
    }
}
