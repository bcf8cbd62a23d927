import QtQuick
import Tamsel

// One event of the agenda: its calendar's colour, title, times and a "Join" button.
Item {
    id: row

    // {title, time, color, joinLink, joinHelp}
    required property var event
    readonly property color primary: WidgetEnvironment.primary
    readonly property bool hasLink: ("" + event.joinLink) !== ""

    implicitWidth: 262
    implicitHeight: Math.max(30, texts.implicitHeight)

    Rectangle {
        id: bar
        width: 4
        height: 30
        radius: 2
        color: row.event.color
    }
    Column {
        id: texts
        anchors.left: bar.right
        anchors.leftMargin: 8
        anchors.right: row.hasLink ? join.left : parent.right
        anchors.rightMargin: row.hasLink ? 8 : 0
        spacing: 2
        Text {
            width: parent.width
            text: row.event.title
            textFormat: Text.PlainText
            color: row.primary
            font.pixelSize: WidgetEnvironment.Body
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            text: row.event.time
            textFormat: Text.PlainText
            color: row.WidgetEnvironment.secondary
            font.pixelSize: WidgetEnvironment.Footnote
        }
    }
    JoinButton {
        id: join
        anchors.right: parent.right
        visible: row.hasLink
        prominent: false
        link: row.event.joinLink
        help: row.event.joinHelp
    }
}
