import QtQuick
import QtQuick.Shapes
import Tamsel

// A glass with square top corners and round bottom ones, filled to `level` (clamped).
Item {
    id: glass
    property real level
    property color widgetTint: WidgetEnvironment.widgetTint
    readonly property bool tinted: widgetTint.valid
    readonly property color tint: tinted ? widgetTint : AppColors.cyan
    readonly property real shown: Math.max(0, Math.min(1, isNaN(level) ? 0 : level))
    readonly property real corner: 7

    implicitWidth: 24
    implicitHeight: 34

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: Qt.alpha(glass.tint, 0.12)
            startX: 0; startY: 0
            PathLine { x: 0; y: glass.height - glass.corner }
            PathArc { x: glass.corner; y: glass.height; radiusX: glass.corner; radiusY: glass.corner; direction: PathArc.Counterclockwise }
            PathLine { x: glass.width - glass.corner; y: glass.height }
            PathArc { x: glass.width; y: glass.height - glass.corner; radiusX: glass.corner; radiusY: glass.corner; direction: PathArc.Counterclockwise }
            PathLine { x: glass.width; y: 0 }
            PathLine { x: 0; y: 0 }
        }
    }
    // The water: a clip from the bottom, so its rounded corners follow the glass.
    Item {
        objectName: "water"
        anchors.bottom: parent.bottom
        width: parent.width
        height: glass.shown * glass.height
        clip: true
        Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Rectangle {
            anchors.bottom: parent.bottom
            width: glass.width
            height: glass.height + glass.corner
            radius: glass.corner
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: glass.tint }
                GradientStop {
                    position: 1
                    color: glass.tinted ? Qt.alpha(glass.tint, 0.75) : AppColors.blue
                }
            }
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 1.5
            strokeColor: Qt.alpha(glass.tint, 0.7)
            fillColor: "transparent"
            startX: 0; startY: 0
            PathLine { x: 0; y: glass.height - glass.corner }
            PathArc { x: glass.corner; y: glass.height; radiusX: glass.corner; radiusY: glass.corner; direction: PathArc.Counterclockwise }
            PathLine { x: glass.width - glass.corner; y: glass.height }
            PathArc { x: glass.width; y: glass.height - glass.corner; radiusX: glass.corner; radiusY: glass.corner; direction: PathArc.Counterclockwise }
            PathLine { x: glass.width; y: 0 }
            PathLine { x: 0; y: 0 }
        }
    }
}
