import QtQuick
import QtQuick.Shapes
import Tamsel

// A line chart of `values` (oldest first) stretched over the item: highest at the top, lowest
// at the bottom, flat at half height when all are equal. Nothing for fewer than two values.
Shape {
    id: spark

    property list<real> values
    property color color: "#34C759"

    readonly property var points: BarRules.sparklinePoints(values, width, height)
    antialiasing: true
    visible: points.length >= 2

    ShapePath {
        fillColor: "transparent"
        strokeColor: Qt.alpha(spark.color, 0.9 * spark.color.a)
        strokeWidth: 1.2
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathPolyline { path: spark.points }
    }
}
