import QtQuick
import Tamsel

// The move grip that leads the free bar.
Item {
    id: grip

    signal moved()
    signal ended()

    implicitWidth: 10
    implicitHeight: 64

    SymbolIcon {
        anchors.centerIn: parent
        name: "line.3.horizontal"
        size: 10
        rotation: 90
        color: Qt.alpha(grip.WidgetEnvironment.primary, 0.3)
    }
    MoveGesture {
        anchors.fill: parent
        onMoved: grip.moved()
        onEnded: grip.ended()
        HelpText { text: qsTr("Drag to move Tamsel") }
    }
}
