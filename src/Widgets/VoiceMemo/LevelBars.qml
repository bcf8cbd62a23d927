import QtQuick
import Tamsel

// The level meter: one red capsule per value, newest on the right, a stub for silence.
Item {
    id: bars
    property var levels: []

    Row {
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: bars.levels.length
            Rectangle {
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: 2.5
                height: Math.max(3, bars.levels[index] * 26)
                radius: width / 2
                color: AppColors.red
                Behavior on height { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
            }
        }
    }
}
