import QtQuick
import Tamsel

// A round symbol over a small caption; a click starts its capture.
Item {
    id: button

    property string symbol
    property string title
    property string help
    property color primary: WidgetEnvironment.primary
    signal action()

    implicitWidth: Math.max(circle.width, caption.implicitWidth)
    implicitHeight: circle.height + 3 + caption.implicitHeight

    AccentTinted { id: tint; fallback: button.primary }
    Rectangle {
        id: circle
        anchors.horizontalCenter: parent.horizontalCenter
        width: 34
        height: 34
        radius: 17
        antialiasing: true
        color: Qt.alpha(button.primary, 0.09)
        SymbolIcon {
            anchors.centerIn: parent
            name: button.symbol
            // The icon font's glyphs sit smaller in their box than text of the same size.
            size: 17
            color: tint.color
        }
    }
    Text {
        id: caption
        anchors.top: circle.bottom
        anchors.topMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.title
        textFormat: Text.PlainText
        color: Qt.alpha(button.primary, 0.55)
        font.pixelSize: WidgetEnvironment.Micro
        font.weight: Font.Medium
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.action()
    }
    HelpText { text: button.help }
}
