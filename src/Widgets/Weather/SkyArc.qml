import QtQuick
import QtQuick.Shapes
import Tamsel

// The dashed arc from one horizon to the other with the sun, or the moon at night, on it.
Item {
    id: arc

    property real progress: 0
    property bool night: false
    property string moonSymbol

    readonly property bool above: WeatherDrawing.aboveHorizon(progress)
    readonly property point marker: WeatherDrawing.marker(progress, width, height)
    readonly property color secondary: WidgetEnvironment.secondary

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            fillColor: "transparent"
            strokeColor: arc.night ? Qt.rgba(0.66, 0.7, 1.0, 0.9) : Qt.alpha(AppColors.orange, 0.8)
            strokeWidth: 1.8
            strokeStyle: ShapePath.DashLine
            // In units of the stroke width: 3 points on, 3 off.
            dashPattern: [3 / 1.8, 3 / 1.8]
            PathPolyline { path: WeatherDrawing.points(arc.width, arc.height) }
        }
    }

    // The glow: a soft halo behind the marker while it is above the horizon.
    Rectangle {
        visible: arc.above
        width: 18
        height: 18
        radius: 9
        x: arc.marker.x - width / 2
        y: arc.marker.y - height / 2
        color: arc.night ? Qt.rgba(1, 1, 1, 0.25) : Qt.alpha(AppColors.yellow, 0.35)
    }
    Rectangle {
        visible: !arc.night
        width: 10
        height: 10
        radius: 5
        x: arc.marker.x - width / 2
        y: arc.marker.y - height / 2
        color: arc.above ? AppColors.yellow : arc.secondary
    }
    SymbolIcon {
        visible: arc.night
        name: arc.moonSymbol
        size: 12
        x: arc.marker.x - width / 2
        y: arc.marker.y - height / 2
        color: arc.above ? Qt.rgba(0.95, 0.93, 0.8, 1) : arc.secondary
    }
}
