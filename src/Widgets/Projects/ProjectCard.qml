import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One project: colour, name, steps, and the next step with a slider while it has no steps.
Rectangle {
    id: card
    required property ProjectsEditorModel editor
    required property ToolPanel panel
    required property string key
    required property string name
    required property string nextStep
    required property real progress
    required property string sliderLabel
    required property color tint
    required property bool finished
    required property bool hasSteps
    required property real fraction
    required property string summary
    required property string stepPlaceholder

    implicitHeight: column.implicitHeight + 20
    radius: 10
    antialiasing: true
    color: Qt.alpha(panel.primary, 0.06)
    opacity: finished ? 0.7 : 1

    ProjectTaskRows { id: tasks; editor: card.editor; projectId: card.key }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            spacing: 8
            Rectangle {
                objectName: "colorDot"
                width: 12
                height: 12
                radius: 6
                antialiasing: true
                color: card.tint
                TapHandler { onTapped: card.editor.cycleColor(card.key) }
                HelpText { text: qsTr("Change color") }
            }
            PlainField {
                objectName: "nameField"
                Layout.fillWidth: true
                text: card.name
                placeholderText: qsTr("Name")
                font.pixelSize: WidgetEnvironment.Headline
                font.weight: Font.DemiBold
                onTextEdited: card.editor.rename(card.key, text)
            }
            Row {
                visible: card.finished
                spacing: 3
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal.fill"
                    size: 12
                    color: AppColors.green
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Done")
                    color: AppColors.green
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.DemiBold
                }
            }
            SymbolIcon {
                objectName: "deleteProject"
                name: "trash"
                size: 13
                color: card.panel.secondary
                TapHandler { onTapped: card.editor.remove(card.key) }
                HelpText { text: qsTr("Delete project") }
            }
        }

        Repeater {
            model: tasks.rows
            RowLayout {
                id: step
                required property string key
                required property string title
                required property bool isDone
                Layout.fillWidth: true
                spacing: 8
                SymbolIcon {
                    objectName: "tick-" + step.key
                    name: step.isDone ? "checkmark.circle.fill" : "circle"
                    size: 16
                    color: step.isDone ? card.tint : card.panel.secondary
                    TapHandler { onTapped: card.editor.toggleTask(card.key, step.key) }
                }
                PlainField {
                    Layout.fillWidth: true
                    text: step.title
                    placeholderText: qsTr("Step")
                    font.pixelSize: WidgetEnvironment.Body
                    font.strikeout: step.isDone
                    color: step.isDone ? card.panel.secondary : card.panel.primary
                    onTextEdited: card.editor.renameTask(card.key, step.key, text)
                }
                SymbolIcon {
                    name: "minus.circle"
                    size: 13
                    color: card.panel.tertiary
                    TapHandler { onTapped: card.editor.removeTask(card.key, step.key) }
                    HelpText { text: qsTr("Remove step") }
                }
            }
        }

        RowLayout {
            spacing: 8
            SymbolIcon {
                name: "plus.circle"
                size: 16
                color: card.panel.secondary
            }
            PlainField {
                id: newTask
                objectName: "newTaskField"
                Layout.fillWidth: true
                placeholderText: card.stepPlaceholder
                font.pixelSize: WidgetEnvironment.Body
                onAccepted: {
                    if (card.editor.addTask(card.key, text))
                        text = ""
                }
            }
        }

        PlainField {
            visible: !card.hasSteps
            Layout.fillWidth: true
            text: card.nextStep
            placeholderText: qsTr("Next step…")
            font.pixelSize: WidgetEnvironment.Body
            color: card.panel.secondary
            onTextEdited: card.editor.setNextStep(card.key, text)
        }
        RowLayout {
            visible: !card.hasSteps
            spacing: 10
            Slider {
                objectName: "progressSlider"
                Layout.fillWidth: true
                from: 0
                to: 100
                stepSize: 5
                snapMode: Slider.SnapAlways
                value: card.progress
                palette.highlight: card.tint
                onMoved: card.editor.setProgress(card.key, value)
            }
            Label {
                Layout.preferredWidth: 40
                horizontalAlignment: Text.AlignRight
                text: card.sliderLabel
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
            }
        }
        RowLayout {
            visible: card.hasSteps
            spacing: 10
            ProgressBar {
                Layout.fillWidth: true
                value: card.fraction
                color: card.tint
            }
            Label {
                text: card.summary
                textFormat: Text.PlainText
                color: card.panel.secondary
                font.pixelSize: WidgetEnvironment.Footnote
                font.weight: Font.DemiBold
            }
        }
    }
}
