import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// One colour in six formats, each with a copy button, and its deletion.
ToolPanel {
    id: panel
    required property string hex
    required property ColorPickerModel picker
    property string copied: ""
    readonly property bool valid: picker.isValid(hex)

    contentWidth: 320 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Rectangle {
            visible: panel.valid
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            radius: 10
            antialiasing: true
            color: panel.picker.colorFor(panel.hex)
            border.width: 1
            border.color: panel.WidgetEnvironment.separator
            Text {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 10
                text: panel.valid ? panel.picker.formats(panel.hex)[0].value : ""
                textFormat: Text.PlainText
                color: panel.picker.wantsDarkText(panel.hex) ? "black" : "white"
                font.family: "monospace"
                font.pixelSize: WidgetEnvironment.Title
                font.weight: Font.DemiBold
            }
        }
        Repeater {
            model: panel.picker.formats(panel.hex)
            RowLayout {
                id: format
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.preferredWidth: 58
                    text: format.modelData.label
                    textFormat: Text.PlainText
                    color: panel.secondary
                    font.pixelSize: WidgetEnvironment.Footnote
                    font.weight: Font.DemiBold
                }
                TextEdit {
                    Layout.fillWidth: true
                    Layout.rightMargin: 4
                    text: format.modelData.value
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    color: panel.primary
                    font.family: "monospace"
                    font.pixelSize: WidgetEnvironment.Body
                }
                ToolButton {
                    objectName: "copy-" + format.modelData.label
                    flat: true
                    implicitWidth: 22
                    contentItem: SymbolIcon {
                        name: panel.copied === format.modelData.label ? "checkmark" : "doc.on.doc"
                        size: 13
                        color: panel.secondary
                    }
                    onClicked: {
                        panel.picker.copy(format.modelData.value)
                        panel.copied = format.modelData.label
                    }
                    //: %1 is a color format's name, such as HEX or RGB.
                    HelpText { text: qsTr("Copy %1").arg(format.modelData.label) }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Qt.alpha(panel.primary, 0.12)
        }
        ToolButton {
            objectName: "deleteColor"
            flat: true
            contentItem: Row {
                spacing: 6
                SymbolIcon { name: "trash"; size: 13; color: AppColors.danger }
                Label { text: qsTr("Delete Color"); color: AppColors.danger; font.pixelSize: WidgetEnvironment.Body }
            }
            onClicked: {
                const hex = panel.hex
                panel.picker.selected = ""
                panel.picker.remove(hex)
            }
        }
    }
}
