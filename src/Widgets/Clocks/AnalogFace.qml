import QtQuick
import Tamsel

// A 50-point clock face with ticks, hour, minute and second hands.
Item {
    id: face
    property bool dark
    property real hourAngle
    property real minuteAngle
    property real secondAngle
    property color primaryColor: "white"
    readonly property color ink: dark ? "white" : "black"

    implicitWidth: 50
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: face.dark ? "black" : "white"
        antialiasing: true
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(face.primaryColor, 0.25)
        antialiasing: true
    }
    Repeater {
        // The quarter hours are the bold ticks.
        model: [true, false, false, true, false, false, true, false, false, true, false, false]
        Item {
            required property int index
            required property bool modelData
            readonly property bool major: modelData
            anchors.fill: parent
            rotation: index * 30
            Rectangle {
                width: parent.major ? 2 : 1.2
                height: parent.major ? 5 : 3
                radius: width / 2
                x: (face.width - width) / 2
                y: face.height / 2 - 20 - height / 2
                color: face.ink
                opacity: parent.major ? 0.9 : 0.45
                antialiasing: true
            }
        }
    }
    Hand { length: 12; thickness: 2.6; angle: face.hourAngle; color: face.ink }
    Hand { length: 18; thickness: 1.8; angle: face.minuteAngle; color: face.ink }
    Hand { length: 19; thickness: 0.9; angle: face.secondAngle; color: AppColors.orange }
    Rectangle {
        width: 4
        height: 4
        radius: 2
        anchors.centerIn: parent
        color: AppColors.orange
        antialiasing: true
    }
}
