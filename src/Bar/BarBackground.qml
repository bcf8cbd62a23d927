import QtQuick
import Tamsel

// The bar's plate: its style's fill, the accent on top when the bar is tinted, a faint border,
// and a soft shadow below. Layered rectangles rather than effects, so it looks the same with
// every scene-graph backend.
Item {
    id: background

    property int style: Enums.DockStyle.dark
    // Invalid when the bar is not tinted.
    property color tint

    readonly property bool tinted: tint.a > 0
    readonly property color primary: WidgetEnvironment.primary

    Item {
        id: shadow
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        opacity: BarRules.shadowOpacity(background.style) / 0.35
        Repeater {
            model: 6
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -2 * (index + 1)
                radius: 22 + 2 * (index + 1)
                color: Qt.rgba(0, 0, 0, 0.35 / 6)
                antialiasing: true
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        antialiasing: true
        color: BarRules.barFill(background.style, background.tint, background.tinted)
    }
    Rectangle {
        anchors.fill: parent
        radius: 22
        antialiasing: true
        color: BarRules.barTintOverlay(background.style, background.tint, background.tinted)
        border.width: 1
        border.color: Qt.alpha(background.primary, 0.1)
    }
}
