import QtQuick
import Tamsel

// A line through `values` (each 0...1, oldest first) across the whole item, optionally over a
// fading area. Nothing for fewer than two values.
Item {
    id: chart

    property list<real> values
    property color tint: AppColors.cyan
    property bool filled: false

    readonly property var points: SystemFormats.chartPoints(values, width, height)
    readonly property bool drawn: points.length >= 2

    PolylineStroke {
        readonly property real reach: 2
        x: -reach
        y: -reach
        width: chart.width + 2 * reach
        height: chart.height + 2 * reach
        overhang: reach
        visible: chart.drawn
        points: chart.points
        strokeColor: chart.tint
        strokeWidth: 1.5
        areaColor: chart.filled ? Qt.alpha(chart.tint, 0.35) : "transparent"
    }
}
