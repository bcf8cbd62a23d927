import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// Every project as an editable card, unfinished ones first; each edit is stored at once.
ToolPanel {
    id: editorPanel
    contentWidth: 360 - 2 * padding

    ProjectsEditorModel { id: projectsModel }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Label {
            text: qsTr("Projects")
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: newName
                objectName: "newProjectField"
                Layout.fillWidth: true
                placeholderText: qsTr("New project")
                Component.onCompleted: if (projectsModel.isEmpty) forceActiveFocus()
                onAccepted: add()
                function add() {
                    if (projectsModel.add(text))
                        text = ""
                }
            }
            Button {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: projectsModel.canAdd(newName.text)
                onClicked: newName.add()
            }
        }
        Label {
            visible: projectsModel.isEmpty
            Layout.fillWidth: true
            text: qsTr("Add what you're working on and its steps. Each step you check off moves the project forward; without steps, use the slider.")
            wrapMode: Text.Wrap
            font.pixelSize: WidgetEnvironment.Footnote
            color: editorPanel.secondary
        }
        ScrollView {
            visible: !projectsModel.isEmpty
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(380, cards.implicitHeight)
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                id: cards
                width: parent.width
                spacing: 10
                Repeater {
                    model: projectsModel.cards
                    ProjectCard {
                        Layout.fillWidth: true
                        editor: projectsModel
                        panel: editorPanel
                    }
                }
            }
        }
    }
}
