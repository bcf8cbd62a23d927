import QtQuick
import Tamsel

// One round switch of the quick toggles: its own colour (or the widget tint) while on, a faint
// plate while off; dimmed and inert where the desktop gives it nothing to act on, its help
// text saying why.
Item {
    id: toggle
    property string symbol
    property bool isOn: false
    property bool available: true
    property color tint
    property string help
    signal action()

    readonly property color widgetTint: WidgetEnvironment.widgetTint
    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: 38
    implicitHeight: 38
    opacity: available ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        antialiasing: true
        color: toggle.isOn ? (toggle.widgetTint.valid ? toggle.widgetTint : toggle.tint)
                           : toggle.WidgetEnvironment.fill
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: toggle.symbol
        size: 16
        color: "white"
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: toggle.available ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (toggle.available)
                toggle.action()
        }
    }
    HelpText { text: toggle.help }
}
