import QtQuick
import QtQuick.Shapes
import Tamsel

// A circular gauge: a faint full track and a round-capped arc from the top, clockwise, for
// `value` (0...1). Children are the label, drawn centred. Fills the frame it is given.
Item {
    id: gauge

    property real value: 0
    property color tint: "#007AFF"
    property real lineWidth: 4
    default property alias label: labelHolder.data

    readonly property real radius: Math.min(width, height) / 2
    // In whole pixels of the arc: a move too small to see draws nothing.
    property real end: BarRules.ringEnd(BarRules.pixelShare(value, 2 * Math.PI * radius))
    Behavior on end {
        enabled: BarRules.animatesStep(gauge.end, targetValue, 1)
        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            fillColor: "transparent"
            strokeColor: Qt.alpha(gauge.WidgetEnvironment.primary, 0.12)
            strokeWidth: gauge.lineWidth
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            PathAngleArc {
                centerX: gauge.width / 2; centerY: gauge.height / 2
                radiusX: gauge.radius; radiusY: gauge.radius
                startAngle: -90; sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: gauge.tint
            strokeWidth: gauge.lineWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: gauge.width / 2; centerY: gauge.height / 2
                radiusX: gauge.radius; radiusY: gauge.radius
                startAngle: -90; sweepAngle: 360 * gauge.end
            }
        }
    }

    Item {
        id: labelHolder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
