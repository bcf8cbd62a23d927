import QtQuick
import Tamsel

// One found file: a click opens it, Ctrl+click shows it in its folder.
Item {
    id: row
    property url url
    property string name
    property string folder
    readonly property color primary: WidgetEnvironment.primary

    implicitHeight: content.implicitHeight + 6
    implicitWidth: content.implicitWidth + 12

    Rectangle {
        anchors.fill: parent
        radius: 6
        antialiasing: true
        color: hover.hovered ? Qt.alpha(row.primary, 0.08) : "transparent"
    }
    Row {
        id: content
        x: 6
        y: 3
        width: row.width - 12
        spacing: 8
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: FileActions.iconSource(row.url)
            sourceSize: Qt.size(44, 44)
            asynchronous: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30
            Text {
                width: parent.width
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: row.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.Medium
            }
            Text {
                width: parent.width
                text: row.folder
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                color: row.WidgetEnvironment.secondary
                font.pixelSize: WidgetEnvironment.Caption
            }
        }
    }
    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        onClicked: (mouse) => {
            if (mouse.modifiers & Qt.ControlModifier)
                FileActions.reveal(row.url)
            else
                FileActions.open(row.url)
        }
    }
}
