import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// The frame of a form that adds a delivery: its number and what it is, then what the source
// asks for, then the Add button with what the last try said, then a note. `adder` is the
// form's model: number, sending, canAdd, message, add() and a done() signal.
Rectangle {
    id: form

    signal done()
    signal titleEdited(string text)
    required property QtObject adder
    property string addText
    // Room the Add button leaves for the message beside it.
    property real messageInset: 100
    property alias note: noteText.text
    default property alias fields: middle.data
    readonly property string addLabel: adder.sending ? qsTr("Adding…") : addText
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property color tint: WidgetEnvironment.tint

    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Qt.alpha(tint, 0.08)

    Connections {
        target: form.adder
        function onDone() { form.done() }
    }

    Column {
        id: column
        x: 10
        y: 10
        width: form.width - 20
        spacing: 6

        TextField {
            objectName: "number"
            width: parent.width
            placeholderText: qsTr("Tracking number")
            onTextEdited: form.adder.number = text
            focus: true
        }
        TextField {
            width: parent.width
            placeholderText: qsTr("What is it? e.g. New headphones")
            onTextEdited: form.titleEdited(text)
        }
        Column {
            id: middle
            width: parent.width
            spacing: 6
        }
        Row {
            spacing: 8
            Button {
                text: form.addLabel
                enabled: form.adder.canAdd
                highlighted: true
                onClicked: form.adder.add()
            }
            Text {
                visible: form.adder.message !== ""
                width: column.width - form.messageInset
                anchors.verticalCenter: parent.verticalCenter
                text: form.adder.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: WidgetEnvironment.Footnote
                color: form.secondary
            }
        }
        Text {
            id: noteText
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
            font.pixelSize: WidgetEnvironment.Caption
            color: form.secondary
        }
    }
}
