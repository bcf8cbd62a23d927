import QtQuick
import Tamsel

// One message of the chat: the user's on the accent tint, aligned to the trailing edge; the
// assistant's on a faint fill.
Rectangle {
    id: bubble
    property bool fromUser: false
    property string richText
    property color textColor: WidgetEnvironment.primary
    // The text's own height changed (a reply still being written grows).
    signal grown()

    implicitHeight: body.implicitHeight + 16
    radius: 10
    antialiasing: true
    color: fromUser ? Qt.alpha(WidgetEnvironment.tint, 0.25) : Qt.alpha(textColor, 0.12)
    TextEdit {
        id: body
        x: 8
        y: 8
        width: parent.width - 16
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.RichText
        text: bubble.richText
        wrapMode: TextEdit.Wrap
        horizontalAlignment: bubble.fromUser ? TextEdit.AlignRight : TextEdit.AlignLeft
        color: bubble.textColor
        selectionColor: WidgetEnvironment.tint
        font.pixelSize: WidgetEnvironment.Body
        onLinkActivated: (link) => AskAssistant.openLink(link)
        onImplicitHeightChanged: bubble.grown()
        HoverHandler { cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor }
    }
}
