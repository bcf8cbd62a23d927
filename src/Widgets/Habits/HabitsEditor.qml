import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Adds and deletes habits; every change is stored at once.
PopoverPane {
    id: editor
    required property HabitsModel model

    contentWidth: 320 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            text: qsTr("Habits")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: name
                objectName: "nameField"
                Layout.fillWidth: true
                placeholderText: qsTr("New habit, e.g. Read 20 minutes")
                Component.onCompleted: forceActiveFocus()
                onAccepted: add()
                function add() {
                    if (editor.model.add(text))
                        text = ""
                }
            }
            Button {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: editor.model.canAdd(name.text)
                onClicked: name.add()
            }
        }
        Repeater {
            model: editor.model.habits
            RowLayout {
                id: row
                required property var modelData
                Layout.fillWidth: true
                Label {
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Label {
                    text: row.modelData.count
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Footnote
                    color: editor.secondary
                }
                ToolButton {
                    objectName: "delete-" + row.modelData.name
                    flat: true
                    contentItem: SymbolIcon {
                        name: "trash"
                        size: 14
                        color: editor.secondary
                    }
                    onClicked: editor.model.remove(row.modelData.id)
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("The first 3 appear in the widget, with the last 7 days. Click today's dot when you've done it.")
            wrapMode: Text.Wrap
            font.pixelSize: WidgetEnvironment.Footnote
            color: editor.secondary
        }
    }
}
