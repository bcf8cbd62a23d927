import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Where updates come from: a message, a note and a button that closes the window.
Item {
    id: root
    required property string text
    required property string informativeText
    signal accepted()

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            objectName: "message"
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.bold: true
        }
        Label {
            objectName: "note"
            Layout.fillWidth: true
            text: root.informativeText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
        DialogButtonBox {
            Layout.alignment: Qt.AlignRight
            standardButtons: DialogButtonBox.Ok
            onAccepted: root.accepted()
        }
    }
    Keys.onEscapePressed: root.accepted()
    Keys.onReturnPressed: root.accepted()
    Component.onCompleted: forceActiveFocus()
}
