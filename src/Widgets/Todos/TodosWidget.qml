import QtQuick
import Tamsel

// The open count and the first open to-do; a click opens the list.
Item {
    id: root
    readonly property Component popover: list
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    TodoList { id: todos }

    TapHandler { onTapped: PopoverHost.toggle(root, list) }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 17
                antialiasing: true
                color: Qt.alpha(todos.accent, 0.3)
                Text {
                    objectName: "openCount"
                    anchors.centerIn: parent
                    text: todos.openCount
                    textFormat: Text.PlainText
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Title
                    font.weight: Font.Bold
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                width: Math.min(120, Math.max(caption.implicitWidth, line.implicitWidth))
                Text {
                    id: caption
                    text: qsTr("Todos")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    id: line
                    objectName: "tileLine"
                    width: parent.width
                    text: todos.tileLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }
    }
    Component {
        id: list
        TodoListView { model: todos }
    }
}
