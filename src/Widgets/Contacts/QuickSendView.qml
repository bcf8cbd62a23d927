import QtQuick
import QtQuick.Controls
import Tamsel

// The composer: channel, recipient with suggestions from the address book, subject for
// mail, text, and Send.
Column {
    id: panel

    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary

    width: 340 + 2 * padding
    padding: 14
    spacing: 10

    QuickSendModel { id: composer }

    function focusField(field) {
        if (field === 1)
            subject.forceActiveFocus()
        else if (field === 2)
            body.forceActiveFocus()
    }

    Component.onCompleted: {
        ContactDirectory.load()
        recipientField.forceActiveFocus()
    }

    Text {
        text: qsTr("Quick")
        font.pixelSize: WidgetEnvironment.Headline
        font.weight: Font.DemiBold
        color: panel.primary
    }

    Row {
        spacing: 0
        Repeater {
            model: [qsTr("Message"), qsTr("Email")]
            Button {
                required property int index
                required property string modelData
                text: modelData
                checkable: true
                checked: composer.channel === index
                onClicked: composer.channel = index
                width: 170
            }
        }
    }

    Rectangle {
        visible: composer.hasRecipient
        width: 340
        height: chosen.implicitHeight + 16
        radius: 8
        color: Qt.alpha(panel.primary, 0.06)
        Row {
            id: chosen
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 8
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: composer.recipient.isEmail ? "envelope.fill" : "phone.fill"
                size: 14
                color: panel.secondary
            }
            Column {
                width: parent.width - 60
                Text {
                    text: composer.recipient.name ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    width: parent.width
                    font.pixelSize: WidgetEnvironment.Body
                    font.weight: Font.DemiBold
                    color: panel.primary
                }
                Text {
                    text: composer.recipient.value ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    width: parent.width
                    font.pixelSize: WidgetEnvironment.Footnote
                    color: panel.secondary
                }
            }
            SymbolIcon {
                objectName: "clearRecipient"
                anchors.verticalCenter: parent.verticalCenter
                name: "xmark.circle.fill"
                size: 14
                color: panel.secondary
                TapHandler {
                    onTapped: {
                        composer.clearRecipient()
                        recipientField.text = ""
                        recipientField.forceActiveFocus()
                    }
                }
            }
        }
    }

    TextField {
        id: recipientField
        visible: !composer.hasRecipient
        width: 340
        placeholderText: qsTr("To: name, phone number or email")
        onTextEdited: composer.query = text
        onAccepted: panel.focusField(composer.pickFirst())
    }
    Text {
        visible: !composer.hasRecipient && ContactDirectory.denied
        width: 340
        text: qsTr("Add people to your desktop's address book (Contacts) to get suggestions.")
        wrapMode: Text.Wrap
        font.pixelSize: WidgetEnvironment.Caption
        color: panel.secondary
    }
    Column {
        visible: !composer.hasRecipient
        spacing: 2
        Repeater {
            // Rows by position: two entries may share name and value.
            model: composer.hasRecipient ? [] : composer.suggestions
            Item {
                id: row
                required property var modelData
                width: 340
                height: line.implicitHeight + 6
                Row {
                    id: line
                    y: 3
                    spacing: 6
                    Text {
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Body
                        font.weight: Font.DemiBold
                        color: panel.primary
                    }
                    Text {
                        text: row.modelData.value
                        textFormat: Text.PlainText
                        font.pixelSize: WidgetEnvironment.Footnote
                        color: panel.secondary
                    }
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: WidgetEnvironment.Caption
                    color: panel.WidgetEnvironment.tertiary
                }
                TapHandler { onTapped: panel.focusField(composer.pickMap(row.modelData)) }
            }
        }
    }

    TextField {
        id: subject
        visible: composer.channel === 1
        width: 340
        placeholderText: qsTr("Subject")
        text: composer.subject
        onTextEdited: composer.subject = text
    }

    ScrollView {
        width: 340
        height: Math.min(Math.max(body.implicitHeight, 3 * 18 + 12), 8 * 18 + 12)
        TextArea {
            id: body
            placeholderText: composer.channel === 1 ? qsTr("Email") : qsTr("Message")
            wrapMode: TextEdit.Wrap
            text: composer.text
            textFormat: TextEdit.PlainText
            onTextChanged: if (text !== composer.text) composer.text = text
        }
    }

    Item {
        width: 340
        height: Math.max(sendButton.implicitHeight, statusText.implicitHeight)
        Text {
            id: statusText
            visible: composer.status !== ""
            width: 340 - sendButton.width - 30
            text: composer.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: WidgetEnvironment.Footnote
            color: composer.statusOk ? AppColors.ok : AppColors.danger
        }
        BusyIndicator {
            visible: composer.isSending
            running: composer.isSending
            width: 18
            height: 18
            anchors.right: sendButton.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
        }
        Button {
            id: sendButton
            anchors.right: parent.right
            text: qsTr("Send")
            enabled: composer.canSend
            onClicked: composer.send()
        }
    }

    Shortcut {
        sequence: "Ctrl+Return"
        enabled: composer.canSend
        onActivated: composer.send()
    }
}
