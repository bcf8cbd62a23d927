import QtQuick
import Tamsel

// Files parked by dropping them on the tile: the five earliest as icons, a count of the rest.
Item {
    id: root
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    FileShelfModel { id: shelf }

    DropArea {
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (drop) => {
            if (shelf.drop(drop.urls))
                drop.acceptProposedAction()
            else
                drop.accepted = false
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menu.popup()
    }
    TileMenu {
        id: menu
        items: [{text: qsTr("Clear Shelf"), id: "clear", enabled: !shelf.empty}]
        onTriggered: (id) => shelf.clear()
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        readonly property color secondary: WidgetEnvironment.secondary
        anchors.fill: parent
        horizontalPadding: 10

        Row {
            spacing: 8
            AccentTinted { id: tint; fallback: AppColors.mint }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: shelf.empty ? "tray" : "tray.full.fill"
                size: 20
                color: tint.color
            }
            Column {
                visible: shelf.empty
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("File Shelf")
                    color: tile.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("Drop files here")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
            Repeater {
                model: shelf.shown
                FileIconButton {
                    required property url modelData
                    anchors.verticalCenter: parent.verticalCenter
                    url: modelData
                    removable: true
                    onRemoveRequested: shelf.remove(modelData)
                }
            }
            Text {
                visible: shelf.overflow !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: shelf.overflow
                textFormat: Text.PlainText
                color: tile.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.DemiBold
            }
        }
    }
    HelpText { text: qsTr("Drop files to keep them handy · drag them out to use them") }
}
