import QtQuick
import Tamsel

// A thin volume slider: a track, the filled part in `tint` and a white thumb. A press or a
// drag anywhere sets the value to the pointer's position, in whole percents.
Item {
    id: slider

    property real value: 0
    property color tint: AppColors.blue
    // Every change of the pointer's position, also when the whole percent stays the same.
    signal moved(real value)

    readonly property color primary: WidgetEnvironment.primary
    readonly property real fill: AudioRules.sliderFill(value, width)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width
        height: 4
        radius: 2
        color: slider.WidgetEnvironment.separator
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(4, slider.fill)
        height: 4
        radius: 2
        color: slider.tint
    }
    Rectangle {
        id: shadow
        x: thumb.x
        y: thumb.y + 0.5
        width: 12
        height: 12
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    Rectangle {
        id: thumb
        anchors.verticalCenter: parent.verticalCenter
        x: AudioRules.thumbOffset(slider.value, slider.width)
        width: 12
        height: 12
        radius: 6
        color: "white"
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        function set(x) {
            const v = AudioRules.sliderValue(x, width)
            if (v !== undefined)
                slider.moved(v)
        }
        onPressed: (mouse) => set(mouse.x)
        onPositionChanged: (mouse) => set(mouse.x)
    }
}
