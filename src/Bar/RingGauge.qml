import QtQuick
import Tamsel

// A circular gauge: a faint full track and a round-capped arc from the top, clockwise, for
// `value` (0...1). Children are the label, drawn centred. Fills the frame it is given.
Item {
    id: gauge

    property real value: 0
    property color tint: AppColors.blue
    property real lineWidth: 4
    default property alias label: labelHolder.data

    readonly property real radius: Math.min(width, height) / 2
    // In whole pixels of the arc: a move too small to see draws nothing.
    property real end: BarRules.ringEnd(BarRules.pixelShare(value, 2 * Math.PI * radius))
    Behavior on end {
        enabled: BarRules.animatesStep(gauge.end, targetValue, 1)
        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
    }

    RingArc {
        anchors.centerIn: parent
        // Half the line lies outside the ring, and the round cap beyond it.
        width: gauge.width + gauge.lineWidth + 2
        height: gauge.height + gauge.lineWidth + 2
        radius: gauge.radius
        end: gauge.end
        lineWidth: gauge.lineWidth
        color: gauge.tint
        trackColor: Qt.alpha(gauge.WidgetEnvironment.primary, 0.12)
    }

    Item {
        id: labelHolder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
