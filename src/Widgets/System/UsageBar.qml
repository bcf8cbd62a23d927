import QtQuick
import Tamsel

// A thin bar filled to `value` (clamped to 0...1) in `tint` over a faint track.
Item {
    id: bar
    property real value: 0
    property color tint: AppColors.blue
    readonly property color primary: WidgetEnvironment.primary

    implicitHeight: 6
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(bar.primary, 0.1)
    }
    Rectangle {
        height: parent.height
        radius: height / 2
        color: bar.tint
        // Whole pixels: a move too small to see draws nothing.
        width: Math.round(SystemFormats.usageWidth(bar.value, bar.width))
        visible: width > 0
        id: fill
        Behavior on width {
            enabled: BarRules.animatesStep(fill.width, targetValue, bar.width)
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }
    }
}
