import QtQuick
import Tamsel

// One pinned application: its icon, a dot while it has a window, grown a little under the
// pointer. A click opens it; its menu shows it in the file manager or unpins it.
Item {
    id: button

    required property var app
    required property AppsModel model
    readonly property color primary: WidgetEnvironment.primary

    implicitWidth: 40
    implicitHeight: column.implicitHeight + 7

    Column {
        id: column
        y: 7
        spacing: 3
        transformOrigin: Item.Bottom
        scale: hover.hovered ? 1.12 : 1
        Behavior on scale { SpringAnimation { spring: 30; damping: 1; epsilon: 0.002 } }

        Image {
            width: 40
            height: 40
            sourceSize: Qt.size(80, 80)
            source: "image://appicon/" + button.app.icon
        }
        Rectangle {
            objectName: "runningDot"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4
            height: 4
            radius: 2
            color: button.primary
            opacity: button.app.running ? 0.75 : 0
        }
    }

    HoverHandler { id: hover }
    TapHandler {
        onTapped: button.model.open(button.app.path)
    }
    // A mouse area takes the right click, so the bar's own menu does not open as well.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menu.popup()
    }
    TileMenu {
        id: menu
        items: [{text: qsTr("Show in Folder"), id: "reveal"}, {text: qsTr("Remove from Tamsel"), id: "remove"}]
        onTriggered: (id) => {
            if (id === "reveal")
                button.model.reveal(button.app.path)
            else if (id === "remove")
                button.model.remove(button.app.path)
        }
    }
    HelpText { text: button.app.name }
}
