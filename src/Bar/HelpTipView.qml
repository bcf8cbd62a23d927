import QtQuick

// A help text's tooltip: the text as written, never read as markup (event titles and bookmark
// names reach it).
Item {
    id: root
    required property string text

    implicitWidth: Math.min(label.implicitWidth, 360) + 12
    implicitHeight: label.implicitHeight + 8

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Qt.rgba(label.color.r, label.color.g, label.color.b, 0.25)
    }
    Text {
        id: label
        x: 6
        y: 4
        width: Math.min(implicitWidth, 360)
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.palette.toolTipText
    }
}
