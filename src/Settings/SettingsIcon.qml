import QtQuick
import Tamsel

// The rounded-square icon of a settings page: its symbol in white on its colour.
Rectangle {
    id: icon
    property string symbol
    property color tint: "gray"
    property real size: 22

    width: size
    height: size
    radius: 0.27 * size
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(icon.tint, 1.18) }
        GradientStop { position: 1; color: icon.tint }
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: icon.symbol
        size: 0.55 * icon.size
        color: "white"
    }
}
