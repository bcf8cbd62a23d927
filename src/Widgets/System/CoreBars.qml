import QtQuick
import Tamsel

// One bar per processor core, coloured by its load; keeps its height before the first loads.
Row {
    id: bars
    property list<real> loads
    readonly property color primary: WidgetEnvironment.primary

    height: 36
    spacing: 3
    Repeater {
        model: bars.loads.length
        Item {
            required property int index
            readonly property real load: bars.loads[index]
            width: bars.loads.length > 0 ? (bars.width - bars.spacing * (bars.loads.length - 1)) / bars.loads.length : 0
            height: 36
            Rectangle {
                anchors.fill: parent
                radius: 2
                color: Qt.alpha(bars.primary, 0.1)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                radius: 2
                // Whole pixels: a move too small to see draws nothing.
                height: Math.round(SystemFormats.coreBarHeight(parent.load, 36))
                color: SystemFormats.loadColor(parent.load)
                id: level
                Behavior on height {
                    enabled: BarRules.animatesStep(level.height, targetValue, 36)
                    NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
