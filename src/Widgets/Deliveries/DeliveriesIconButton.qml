import QtQuick
import Tamsel

// A plain button showing a symbol, with its help text.
SymbolIcon {
    id: button

    property string help
    signal clicked()

    color: WidgetEnvironment.primary
    opacity: area.pressed ? 0.5 : 1

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -3
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    HelpText { text: button.help }
}
