import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Every project as an editable card, unfinished ones first; each edit is stored at once.
ToolPanel {
    id: panel
    contentWidth: 360 - 2 * padding

    ProjectsEditorModel { id: editor }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Label {
            text: qsTr("Projects")
            font.pixelSize: 13
            font.weight: Font.Bold
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: newName
                objectName: "newProjectField"
                Layout.fillWidth: true
                placeholderText: qsTr("New project")
                Component.onCompleted: if (editor.isEmpty) forceActiveFocus()
                onAccepted: add()
                function add() {
                    if (editor.add(text))
                        text = ""
                }
            }
            Button {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: editor.canAdd(newName.text)
                onClicked: newName.add()
            }
        }
        Label {
            visible: editor.isEmpty
            Layout.fillWidth: true
            text: qsTr("Add what you're working on and its steps. Each step you check off moves the project forward; without steps, use the slider.")
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: panel.secondary
        }
        ScrollView {
            visible: !editor.isEmpty
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(380, cards.implicitHeight)
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                id: cards
                width: parent.width
                spacing: 10
                Repeater {
                    model: editor.cards
                    ProjectCard {
                        Layout.fillWidth: true
                        editor: editor
                        panel: panel
                    }
                }
            }
        }
    }
}
