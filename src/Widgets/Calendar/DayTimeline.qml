import QtQuick
import Tamsel

// Today's hour track: a block per event, the hour labels below and a red mark at the moment.
Item {
    id: timeline

    required property DayPlanModel plan
    readonly property color primary: WidgetEnvironment.primary
    // Read again whenever the plan changes.
    readonly property var track: { plan.now; plan.granted; return plan.trackFor(width) }

    implicitHeight: 32

    Rectangle {
        width: parent.width
        height: 18
        radius: 5
        color: Qt.alpha(timeline.primary, 0.08)
    }
    Repeater {
        model: timeline.track.blocks
        Rectangle {
            id: block
            required property var modelData
            x: modelData.x
            width: modelData.width
            height: 18
            radius: 4
            color: modelData.color
            opacity: modelData.opacity
            HelpText { text: block.modelData.help }
        }
    }
    Rectangle {
        visible: timeline.track.marker >= 0
        x: timeline.track.marker - 1
        y: -3
        width: 2
        height: 24
        radius: 1
        color: AppColors.red
    }
    Repeater {
        model: timeline.track.labels
        Text {
            required property var modelData
            // Centred on its hour, but kept inside the tile where the label is wider than the
            // room at either end ("08 Uhr").
            x: Math.max(0, Math.min(timeline.width - implicitWidth, modelData.x - implicitWidth / 2))
            y: 27 - implicitHeight / 2
            text: modelData.text
            textFormat: Text.PlainText
            color: timeline.WidgetEnvironment.secondary
            font.pixelSize: 8
            font.weight: Font.Medium
        }
    }
}
