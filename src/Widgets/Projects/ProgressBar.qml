import QtQuick
import Tamsel

// A thin capsule track with a fill in the given colour; `value` is the completed fraction.
Item {
    id: bar
    property real value
    property color color
    readonly property color primary: WidgetEnvironment.primary

    implicitHeight: 5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        antialiasing: true
        color: Qt.alpha(bar.primary, 0.12)
    }
    Rectangle {
        objectName: "fill"
        height: parent.height
        radius: height / 2
        antialiasing: true
        color: bar.color
        width: ProjectRules.fillWidth(bar.value, bar.width)
        visible: width > 0
        Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }
}
