import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// Six small offline tools over one shared input; the tool chosen last opens again.
ToolPanel {
    id: panel
    contentWidth: 340 - 2 * padding

    DevToolsPanelModel { id: tools }
    Component.onCompleted: tools.appeared()

    Column {
        width: panel.availableWidth
        spacing: 10

        Row {
            spacing: 8
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Tool")
            }
            ComboBox {
                objectName: "toolPicker"
                anchors.verticalCenter: parent.verticalCenter
                model: tools.toolTitles
                currentIndex: tools.tool
                onActivated: (index) => tools.tool = index
            }
        }

        Button {
            objectName: "newUuid"
            visible: tools.tool === DevToolsPanelModel.Uuid
            text: qsTr("New UUID")
            onClicked: tools.newUuid()
        }

        Column {
            visible: tools.tool === DevToolsPanelModel.Password
            width: parent.width
            spacing: 6
            Row {
                width: parent.width
                spacing: 8
                Slider {
                    objectName: "length"
                    width: parent.width - 32
                    from: tools.minimumLength
                    to: tools.maximumLength
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: tools.length
                    onMoved: tools.length = Math.round(value)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    text: tools.length
                    textFormat: Text.PlainText
                    color: panel.primary
                    font.family: "monospace"
                    font.pixelSize: WidgetEnvironment.Body
                }
            }
            CheckBox {
                objectName: "symbols"
                text: qsTr("Symbols")
                checked: tools.symbols
                onToggled: tools.symbols = checked
            }
            Button {
                objectName: "newPassword"
                text: qsTr("New Password")
                onClicked: tools.newPassword()
            }
        }

        CheckBox {
            objectName: "decode"
            visible: tools.tool === DevToolsPanelModel.Base64
            text: qsTr("Decode")
            checked: tools.decode
            onToggled: tools.decode = checked
        }

        Rectangle {
            visible: tools.tool === DevToolsPanelModel.Base64 || tools.tool === DevToolsPanelModel.Hash
                     || tools.tool === DevToolsPanelModel.Json
            width: parent.width
            height: 70
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: panel.WidgetEnvironment.separator
            ScrollView {
                anchors.fill: parent
                anchors.margins: 4
                TextArea {
                    objectName: "editor"
                    text: tools.input
                    textFormat: TextEdit.PlainText
                    onTextChanged: tools.input = text
                    wrapMode: TextArea.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: WidgetEnvironment.Body
                    background: Item { }
                    padding: 2
                }
            }
        }

        TextField {
            objectName: "seconds"
            visible: tools.tool === DevToolsPanelModel.Timestamp
            width: parent.width
            placeholderText: qsTr("Unix seconds; empty means now")
            text: tools.input
            onTextEdited: tools.input = text
        }

        Rectangle {
            width: parent.width
            height: (tools.tool === DevToolsPanelModel.Json ? 140 : 54) + 16
            radius: 8
            color: Qt.alpha(panel.primary, 0.06)
            ScrollView {
                anchors.fill: parent
                anchors.margins: 8
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                TextEdit {
                    objectName: "output"
                    width: panel.availableWidth - 16 - 12
                    text: tools.output
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    color: panel.primary
                    selectionColor: WidgetEnvironment.tint
                    font.family: "monospace"
                    font.pixelSize: WidgetEnvironment.Body
                }
            }
        }

        Item {
            width: parent.width
            height: copy.implicitHeight
            Button {
                id: copy
                objectName: "copy"
                anchors.right: parent.right
                text: qsTr("Copy")
                onClicked: tools.copy()
            }
            Shortcut {
                sequence: "Ctrl+Shift+C"
                onActivated: tools.copy()
            }
        }
    }
}
