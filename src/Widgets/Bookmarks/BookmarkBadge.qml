import QtQuick
import Tamsel

// A bookmark's letter on its colour, with its title below.
Column {
    id: badge
    property string title
    property string letter
    property color fill

    spacing: 2

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32
        height: 32
        radius: 9
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(badge.fill, 1.15) }
            GradientStop { position: 1; color: badge.fill }
        }
        Text {
            anchors.centerIn: parent
            text: badge.letter
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: WidgetEnvironment.Title
            font.bold: true
        }
    }
    Text {
        width: 44
        horizontalAlignment: Text.AlignHCenter
        text: badge.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: WidgetEnvironment.secondary
        font.pixelSize: WidgetEnvironment.Micro
        font.weight: Font.Medium
    }
}
