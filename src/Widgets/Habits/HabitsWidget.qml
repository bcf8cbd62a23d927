import QtQuick
import Tamsel

// Up to three habits with a dot for each of the last seven days; a click on a dot marks that
// day done or not. The editor opens from the menu, or with a click while there are no habits.
Item {
    id: root
    readonly property Component popover: editor
    implicitWidth: tile.implicitWidth
    implicitHeight: tile.implicitHeight

    HabitsModel { id: habits }

    function openEditor() {
        if (!PopoverHost.isOpen(root))
            PopoverHost.open(root, editor)
    }

    TapHandler {
        onTapped: {
            if (habits.isEmpty)
                PopoverHost.toggle(root, editor)
        }
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    TileMenu {
        id: menu
        items: [{text: qsTr("Edit Habits…"), id: "edit"}]
        onTriggered: root.openEditor()
    }

    Tile {
        id: tile
        readonly property color primary: WidgetEnvironment.primary
        anchors.fill: parent
        horizontalPadding: 12

        AccentTinted { id: tint; fallback: AppColors.green }

        Row {
            visible: habits.isEmpty
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.circle"
                size: 18
                color: tint.color
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    text: qsTr("Habits")
                    color: tile.WidgetEnvironment.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.Medium
                }
                Text {
                    text: qsTr("Add a habit")
                    color: tile.primary
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                }
            }
        }

        Column {
            visible: !habits.isEmpty
            spacing: 4
            Repeater {
                model: habits.rows
                Row {
                    id: habitRow
                    required property var modelData
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        text: habitRow.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: tile.primary
                        font.pixelSize: WidgetEnvironment.Caption
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: habitRow.modelData.dots
                        Rectangle {
                            id: dot
                            required property var modelData
                            objectName: "dot-" + habitRow.modelData.name + "-" + modelData.key
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            radius: 5.5
                            antialiasing: true
                            color: modelData.done ? tint.color
                                                  : Qt.alpha(tile.primary, 0.14)
                            border.width: modelData.today ? 1 : 0
                            border.color: Qt.alpha(tile.primary, 0.6)
                            TapHandler {
                                onTapped: habits.toggle(habitRow.modelData.id, dot.modelData.key)
                            }
                            HelpText { text: dot.modelData.help }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: editor
        HabitsEditor { model: habits }
    }
}
