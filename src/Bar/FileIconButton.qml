import QtQuick
import Tamsel

// One file's icon: a click opens it, the menu also shows it in its folder (and removes it from
// the shelf when `removable`), and it drags out to other applications as a file link.
Item {
    id: button

    required property url url
    property real size: 34
    property bool removable: false
    signal removeRequested()

    implicitWidth: size
    implicitHeight: size

    Image {
        id: icon
        anchors.fill: parent
        source: FileActions.iconSource(button.url)
        sourceSize: Qt.size(button.size * 2, button.size * 2)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        scale: hover.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: 120 } }

        // The platform drag carries the file as text/uri-list.
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.mimeData: ({"text/uri-list": FileActions.uriList(button.url)})
        Drag.active: dragger.active
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: FileActions.open(button.url) }
    DragHandler { id: dragger; target: null }
    // A mouse area takes the right click, so the tile's or bar's own menu does not open as well.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menu.popup()
    }
    TileMenu {
        id: menu
        items: button.removable
               ? [{text: qsTr("Open"), id: "open"}, {text: qsTr("Show in Folder"), id: "reveal"},
                  {text: qsTr("Remove from Shelf"), id: "remove"}]
               : [{text: qsTr("Open"), id: "open"}, {text: qsTr("Show in Folder"), id: "reveal"}]
        onTriggered: (id) => {
            if (id === "open")
                FileActions.open(button.url)
            else if (id === "reveal")
                FileActions.reveal(button.url)
            else if (id === "remove")
                button.removeRequested()
        }
    }
    HelpText { text: FileActions.fileName(button.url) }
}
