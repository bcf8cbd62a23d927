import QtQuick
import Tamsel

// How far the track has played: a faint capsule across the full width, and over it a strong
// one `value` of the way.
Item {
    id: bar

    property real value
    property color primary: WidgetEnvironment.primary

    implicitHeight: 3

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(bar.primary, 0.15)
    }
    Rectangle {
        objectName: "progressFill"
        width: parent.width * Math.max(0, Math.min(1, bar.value))
        height: parent.height
        radius: height / 2
        color: Qt.alpha(bar.primary, 0.85)
    }
}
