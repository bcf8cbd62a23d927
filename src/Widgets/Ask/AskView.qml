import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The chat: why the model can't be used (when it can't), the conversation, and the prompt.
PopoverPane {
    id: panel
    contentWidth: 360 - 2 * padding

    readonly property bool fieldEnabled: !AskAssistant.isThinking && AskAssistant.unavailableReason === ""
    // Nothing scrolls for the conversation shown on opening; only a change of its length does.
    property int shownCount: -1

    function send() {
        if (AskAssistant.send(prompt.text))
            prompt.text = ""
    }

    Component.onCompleted: {
        AskAssistant.recheck()
        shownCount = AskAssistant.count
        prompt.forceActiveFocus()
    }

    Connections {
        target: AskAssistant
        function onMessagesChanged() {
            if (panel.shownCount >= 0 && AskAssistant.count !== panel.shownCount) {
                panel.shownCount = AskAssistant.count
                Qt.callLater(conversation.scrollToEnd)
            }
        }
    }

    Column {
        width: panel.availableWidth
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, newChat.implicitHeight)
            Row {
                id: heading
                spacing: 5
                anchors.verticalCenter: parent.verticalCenter
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sparkles"
                    size: 14
                    color: panel.primary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Ask")
                    color: panel.primary
                    font.pixelSize: WidgetEnvironment.Headline
                    font.weight: Font.Bold
                }
            }
            Text {
                id: newChat
                objectName: "newChat"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: AskAssistant.count > 0
                text: qsTr("New chat")
                color: WidgetEnvironment.tint
                opacity: enabled ? 1 : 0.4
                font.pixelSize: WidgetEnvironment.Body
                TapHandler { onTapped: AskAssistant.newChat() }
            }
        }

        Text {
            objectName: "reason"
            visible: AskAssistant.unavailableReason !== ""
            width: parent.width
            text: AskAssistant.unavailableReason
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: panel.secondary
            font.pixelSize: WidgetEnvironment.Footnote
        }

        ListView {
            id: conversation
            objectName: "conversation"
            width: parent.width
            height: 260
            clip: true
            spacing: 8
            model: AskAssistant.messages
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            function scrollToEnd() {
                scroller.from = contentY
                positionViewAtEnd()
                scroller.to = contentY
                contentY = scroller.from
                scroller.restart()
            }
            NumberAnimation { id: scroller; target: conversation; property: "contentY"; duration: 250; easing.type: Easing.InOutQuad }

            delegate: Rectangle {
                id: bubble
                required property var modelData
                width: ListView.view.width
                height: body.implicitHeight + 16
                radius: 10
                antialiasing: true
                color: modelData.fromUser
                       ? Qt.alpha(WidgetEnvironment.tint, 0.25)
                       : Qt.alpha(panel.primary, 0.12)
                TextEdit {
                    id: body
                    x: 8
                    y: 8
                    width: parent.width - 16
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.RichText
                    text: bubble.modelData.richText
                    wrapMode: TextEdit.Wrap
                    horizontalAlignment: bubble.modelData.fromUser ? TextEdit.AlignRight : TextEdit.AlignLeft
                    color: panel.primary
                    selectionColor: WidgetEnvironment.tint
                    font.pixelSize: WidgetEnvironment.Body
                    onLinkActivated: (link) => AskAssistant.openLink(link)
                    HoverHandler { cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor }
                }
            }

            footer: Item {
                width: conversation.width
                height: AskAssistant.isThinking ? spinner.implicitHeight + 8 : 0
                BusyIndicator {
                    id: spinner
                    objectName: "thinking"
                    y: 8
                    visible: AskAssistant.isThinking
                    running: visible
                    implicitWidth: 20
                    implicitHeight: 20
                }
            }
        }

        TextArea {
            id: prompt
            objectName: "prompt"
            width: parent.width
            height: Math.min(implicitHeight, 4 * font.pixelSize * 1.35 + topPadding + bottomPadding)
            enabled: panel.fieldEnabled
            placeholderText: qsTr("Ask anything…")
            wrapMode: TextArea.Wrap
            font.pixelSize: WidgetEnvironment.Headline
            background: Rectangle {
                radius: 6
                color: panel.palette.base
                border.width: 1
                border.color: prompt.activeFocus ? WidgetEnvironment.tint : panel.palette.mid
            }
            Keys.onReturnPressed: (event) => {
                if (event.modifiers & Qt.ShiftModifier) {
                    event.accepted = false
                    return
                }
                panel.send()
            }
            Keys.onEnterPressed: (event) => panel.send()
        }
    }
}
