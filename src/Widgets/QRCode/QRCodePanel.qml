import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// The code of the text in the field, which starts with the clipboard's text.
PopoverPane {
    id: panel
    property alias text: field.text

    contentWidth: 280 - 2 * padding

    ColumnLayout {
        width: parent.width
        spacing: 10

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240
            implicitHeight: 240
            Rectangle {
                anchors.fill: parent
                visible: code.hasCode
                radius: 12
                color: "white"
            }
            QRCodeView {
                id: code
                objectName: "code"
                anchors.fill: parent
                anchors.margins: 10
                visible: hasCode
                text: field.text
            }
            Label {
                anchors.fill: parent
                visible: !code.hasCode
                text: qsTr("Copy a link or some text, or type it below.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: panel.secondary
            }
        }
        TextField {
            id: field
            objectName: "textField"
            Layout.fillWidth: true
            placeholderText: qsTr("Link or text")
            // Every opening starts from what is on the clipboard now.
            Component.onCompleted: {
                text = code.clipboardText()
                forceActiveFocus()
            }
        }
    }
}
