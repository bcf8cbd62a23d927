import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The copied text, the target language, Translate, and the translation with a way to copy it.
// Made afresh at each opening; where no engine is installed it says what is missing.
PopoverPane {
    id: panel
    contentWidth: (translator.availability === TranslatePanelModel.Unavailable ? 300 : 380) - 2 * padding

    TranslatePanelModel { id: translator }

    Text {
        objectName: "unavailable"
        visible: translator.availability === TranslatePanelModel.Unavailable
        width: panel.availableWidth
        text: qsTr("Translate needs an offline translation engine (apertium) and a language pair installed.")
        wrapMode: Text.Wrap
        color: panel.primary
        font.pixelSize: WidgetEnvironment.Headline
    }

    Column {
        visible: translator.availability !== TranslatePanelModel.Unavailable
        width: panel.availableWidth
        spacing: 10

        Text {
            text: qsTr("Translate")
            color: panel.primary
            font.pixelSize: WidgetEnvironment.Headline
            font.weight: Font.Bold
        }

        Rectangle {
            width: parent.width
            height: 90
            radius: 8
            color: Qt.alpha(panel.primary, 0.06)
            ScrollView {
                anchors.fill: parent
                anchors.margins: 6
                // A wrapping text area sized by its own width would loop; it takes the view's.
                contentWidth: availableWidth
                TextArea {
                    id: source
                    objectName: "source"
                    text: translator.source
                    textFormat: TextEdit.PlainText
                    onTextChanged: translator.source = text
                    wrapMode: TextArea.Wrap
                    font.pixelSize: WidgetEnvironment.Headline
                    background: Item { }
                    padding: 0
                    Component.onCompleted: forceActiveFocus()
                }
            }
        }

        Row {
            width: parent.width
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("To")
            }
            ComboBox {
                id: target
                objectName: "target"
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                model: translator.targets
                textRole: "name"
                currentIndex: translator.targetIndex
                onActivated: (index) => translator.targetIndex = index
            }
            Item {
                width: parent.width - x - translate.width - 8
                height: 1
            }
            Button {
                id: translate
                objectName: "translate"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Translate")
                highlighted: true
                enabled: translator.canTranslate
                onClicked: translator.translate()
            }
        }

        Shortcut {
            sequences: ["Ctrl+Return", "Ctrl+Enter"]
            enabled: translator.canTranslate
            onActivated: translator.translate()
        }

        Rectangle {
            objectName: "result"
            visible: translator.result !== ""
            width: parent.width
            height: resultText.implicitHeight + 16
            radius: 8
            color: Qt.alpha(WidgetEnvironment.tint, 0.12)
            TextEdit {
                id: resultText
                x: 8
                y: 8
                width: parent.width - 16
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                text: translator.result
                wrapMode: TextEdit.Wrap
                color: panel.primary
                selectionColor: WidgetEnvironment.tint
                font.pixelSize: WidgetEnvironment.Headline
            }
        }

        Button {
            objectName: "copy"
            visible: translator.result !== ""
            text: qsTr("Copy Translation")
            onClicked: translator.copyTranslation()
        }

        Text {
            objectName: "failure"
            visible: translator.failure !== ""
            width: parent.width
            text: translator.failure
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppColors.danger
            font.pixelSize: WidgetEnvironment.Footnote
        }
    }
}
