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
                text: qsTr("New Chat")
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
            property bool following: true
            onMovementEnded: following = atYEnd
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            function scrollToEnd() {
                following = true
                scroller.from = contentY
                positionViewAtEnd()
                scroller.to = contentY
                contentY = scroller.from
                scroller.restart()
            }
            NumberAnimation { id: scroller; target: conversation; property: "contentY"; duration: 250; easing.type: Easing.InOutQuad }

            delegate: ChatBubble {
                required property var modelData
                width: ListView.view.width
                fromUser: modelData.fromUser
                richText: modelData.richText
                textColor: panel.primary
            }

            // The reply being written, then the spinner while the answer is awaited.
            footer: Column {
                width: conversation.width
                topPadding: AskAssistant.isThinking ? 8 : 0
                spacing: 8
                ChatBubble {
                    objectName: "streaming"
                    visible: AskAssistant.streamingText !== ""
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    richText: AskAssistant.streamingRichText
                    textColor: panel.primary
                    // Follows the reply as it grows, unless the reader scrolled away.
                    onGrown: if (conversation.following) Qt.callLater(conversation.positionViewAtEnd)
                }
                Row {
                    visible: AskAssistant.isThinking
                    height: visible ? implicitHeight : 0
                    spacing: 8
                    BusyIndicator {
                        id: spinner
                        objectName: "thinking"
                        anchors.verticalCenter: parent.verticalCenter
                        running: parent.visible
                        implicitWidth: 20
                        implicitHeight: 20
                    }
                    Text {
                        objectName: "stop"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Stop")
                        color: WidgetEnvironment.tint
                        font.pixelSize: WidgetEnvironment.Body
                        TapHandler { onTapped: AskAssistant.stop() }
                    }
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
