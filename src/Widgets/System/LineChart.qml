import QtQuick
import QtQuick.Shapes
import Tamsel

// A line through `values` (each 0...1, oldest first) across the whole item, optionally over a
// fading area. Nothing for fewer than two values.
Shape {
    id: chart

    property list<real> values
    property color tint: "#32ADE6"
    property bool filled: false

    readonly property var points: SystemFormats.chartPoints(values, width, height)
    readonly property bool drawn: points.length >= 2
    antialiasing: true

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0; y1: 0; x2: 0; y2: chart.height
            GradientStop { position: 0; color: Qt.alpha(chart.tint, chart.filled && chart.drawn ? 0.35 : 0) }
            GradientStop { position: 1; color: Qt.alpha(chart.tint, 0) }
        }
        startX: chart.drawn ? chart.points[0].x : 0
        startY: chart.height
        PathPolyline { path: chart.drawn ? chart.points : [] }
        PathLine { x: chart.drawn ? chart.points[chart.points.length - 1].x : 0; y: chart.height }
        PathLine { x: chart.drawn ? chart.points[0].x : 0; y: chart.height }
    }
    ShapePath {
        fillColor: "transparent"
        strokeColor: chart.drawn ? chart.tint : "transparent"
        strokeWidth: 1.5
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathPolyline { path: chart.drawn ? chart.points : [] }
    }
}
