import QtQuick
import Tamsel

// Shown in the panel until the bar view is there: a plain bar that reports its size the way
// the bar view does, so the panel can be placed.
Item {
    id: root
    readonly property size barSize: Qt.size(420 + 28, 72 + 28)

    Rectangle {
        x: 14
        y: 14
        width: root.barSize.width - 28
        height: root.barSize.height - 28
        radius: 22
        color: Qt.rgba(0.07, 0.07, 0.07, 0.94)
        border.color: Qt.rgba(1, 1, 1, 0.1)
        Text {
            anchors.centerIn: parent
            text: "Tamsel"
            color: "white"
            font.pixelSize: 14
        }
    }

    Component.onCompleted: DockController.layoutChanged(barSize, 1)
}
