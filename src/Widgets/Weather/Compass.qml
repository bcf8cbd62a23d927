import QtQuick
import Tamsel

// A compass dial with N, E, S, W and, when a direction is known, an arrow pointing where the
// wind blows to.
Item {
    id: compass

    property bool hasDirection: false
    property real rotationDegrees: 0

    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: 44
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1.5
        border.color: Qt.alpha(compass.primary, 0.2)
    }
    Repeater {
        model: ["N", "E", "S", "W"]
        Text {
            required property string modelData
            required property int index
            x: compass.width / 2 + Math.sin(index * Math.PI / 2) * 16 - width / 2
            y: compass.height / 2 - Math.cos(index * Math.PI / 2) * 16 - height / 2
            text: modelData
            textFormat: Text.PlainText
            color: compass.WidgetEnvironment.secondary
            font.pixelSize: 7
            font.weight: Font.Bold
        }
    }
    AccentTinted { id: arrowTint; fallback: AppColors.cyan }
    SymbolIcon {
        anchors.centerIn: parent
        visible: compass.hasDirection
        name: "location.north.fill"
        size: 13
        color: arrowTint.color
        rotation: compass.rotationDegrees
    }
}
