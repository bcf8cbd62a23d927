import QtQuick
import Tamsel

// The first five bookmarks as lettered badges that open in the browser, and the editor button.
Item {
    id: root
    readonly property Component popover: editor
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    BookmarksModel { id: bookmarks }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        Row {
            spacing: 8
            AccentTinted { id: tint; fallback: AppColors.orange }
            SymbolIcon {
                visible: bookmarks.empty
                anchors.verticalCenter: parent.verticalCenter
                name: "bookmark.fill"
                size: 14
                color: tint.color
            }
            Text {
                visible: bookmarks.empty
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Add bookmarks")
                color: tile.primary
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
            Repeater {
                model: bookmarks.badges
                BookmarkBadge {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    title: modelData.title
                    letter: modelData.letter
                    fill: modelData.color
                    TapHandler { onTapped: bookmarks.open(modelData.url) }
                    HelpText { text: modelData.help }
                }
            }
            SymbolIcon {
                id: editButton
                objectName: "editButton"
                anchors.verticalCenter: parent.verticalCenter
                name: bookmarks.empty ? "plus.circle.fill" : "ellipsis.circle"
                size: 18
                color: tile.WidgetEnvironment.secondary
                TapHandler { onTapped: PopoverHost.toggle(editButton, editor) }
                HelpText { text: qsTr("Edit bookmarks") }
            }
        }
    }

    Component {
        id: editor
        Loader { source: "BookmarksEditor.qml" }
    }
}
