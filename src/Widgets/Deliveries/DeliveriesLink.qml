import QtQuick
import Tamsel

// A button drawn as link text.
Text {
    id: link

    signal clicked()

    color: enabled ? AppColors.action : Qt.alpha(AppColors.action, 0.4)
    textFormat: Text.PlainText
    font.pixelSize: WidgetEnvironment.Footnote

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
