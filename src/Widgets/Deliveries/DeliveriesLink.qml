import QtQuick
import Tamsel

// A button drawn as link text.
Text {
    id: link

    signal clicked()

    color: enabled ? "#0A84FF" : Qt.rgba(0.04, 0.52, 1, 0.4)
    textFormat: Text.PlainText
    font.pixelSize: WidgetEnvironment.Footnote

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
