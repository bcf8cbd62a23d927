import QtQuick
import Tamsel

// A line chart of `values` (oldest first) stretched over the item: highest at the top, lowest
// at the bottom, flat at half height when all are equal. Nothing for fewer than two values.
Item {
    id: spark

    property list<real> values
    property color color: AppColors.green

    readonly property var points: BarRules.sparklinePoints(values, width, height)
    visible: points.length >= 2

    PolylineStroke {
        readonly property real reach: 2
        x: -reach
        y: -reach
        width: spark.width + 2 * reach
        height: spark.height + 2 * reach
        overhang: reach
        points: spark.points
        strokeColor: Qt.alpha(spark.color, 0.9 * spark.color.a)
        strokeWidth: 1.2
    }
}
