import QtQuick
import Tamsel

// The favourite emoji in a grid of five columns; a click copies one. "+" edits them.
Item {
    id: root
    readonly property Component popover: editor

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    EmojiModel { id: emojiModel }

    Tile {
        id: tile
        anchors.fill: parent
        horizontalPadding: 10

        Item {
            width: 128
            height: grid.implicitHeight
            Grid {
                id: grid
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 5
                columnSpacing: 2
                rowSpacing: 2

                Repeater {
                    model: emojiModel.emoji
                    Rectangle {
                        id: cell
                        required property string modelData
                        width: 24
                        height: 24
                        radius: 6
                        color: emojiModel.copied === modelData ? Qt.alpha(AppColors.ok, 0.35) : "transparent"
                        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutQuad } }
                        Text {
                            anchors.centerIn: parent
                            text: cell.modelData
                            textFormat: Text.PlainText
                            font.pixelSize: WidgetEnvironment.Value
                            color: root.primary
                        }
                        TapHandler { onTapped: emojiModel.copy(cell.modelData) }
                        //: %1 is an emoji character.
                        HelpText { text: qsTr("Copy %1").arg(cell.modelData) }
                    }
                }

                Item {
                    id: plus
                    objectName: "editButton"
                    width: 24
                    height: 24
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "plus"
                        size: 12
                        font.weight: Font.DemiBold
                        color: root.secondary
                    }
                    TapHandler { onTapped: PopoverHost.toggle(plus, editor) }
                    HelpText { text: qsTr("Edit your favorite emoji") }
                }
            }
        }
    }

    Component {
        id: editor
        EmojiEditor { favorites: emojiModel }
    }
}
