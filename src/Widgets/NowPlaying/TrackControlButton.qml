import QtQuick
import Tamsel

// A transport button: a tinted symbol on a faint circle, larger when prominent.
Item {
    id: button

    property string symbol
    property bool prominent
    property color primary: WidgetEnvironment.primary
    signal action()

    implicitWidth: prominent ? 30 : 24
    implicitHeight: implicitWidth

    AccentTinted { id: tint; fallback: button.primary }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        antialiasing: true
        color: Qt.alpha(button.primary, button.prominent ? 0.16 : 0.07)
    }
    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        // The icon font's glyphs sit smaller in their box than text of the same size.
        size: button.prominent ? 17 : 13
        color: tint.color
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.action()
    }
}
