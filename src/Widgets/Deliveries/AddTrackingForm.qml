import QtQuick
import QtQuick.Controls.Fusion
import Tamsel

// A tracking number for the stored list, with what it is and, for manual numbers, its carrier.
Rectangle {
    id: form

    signal done()
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property color tint: WidgetEnvironment.tint

    implicitHeight: fields.implicitHeight + 20
    radius: 10
    color: Qt.alpha(tint, 0.08)

    AddTrackingFormModel {
        id: adder
        onDone: form.done()
    }

    Column {
        id: fields
        x: 10
        y: 10
        width: form.width - 20
        spacing: 6

        TextField {
            objectName: "number"
            width: parent.width
            placeholderText: qsTr("Tracking number")
            onTextEdited: adder.number = text
            focus: true
        }
        TextField {
            width: parent.width
            placeholderText: qsTr("What is it? e.g. New headphones")
            onTextEdited: adder.title = text
        }
        ComboBox {
            visible: adder.showsPicker
            width: parent.width
            model: adder.carrierOptions
            textRole: "name"
            valueRole: "value"
            currentIndex: Math.max(0, indexOfValue(adder.carrier))
            onActivated: adder.carrier = currentValue
        }
        Text {
            visible: !adder.showsPicker
            text: qsTr("17TRACK recognizes the carrier from the number.")
            font.pixelSize: WidgetEnvironment.Caption
            color: form.secondary
        }
        Row {
            spacing: 8
            Button {
                text: adder.sending ? qsTr("Adding…") : qsTr("Add")
                enabled: adder.canAdd
                highlighted: true
                onClicked: adder.add()
            }
            Text {
                visible: adder.message !== ""
                width: fields.width - 100
                anchors.verticalCenter: parent.verticalCenter
                text: adder.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: WidgetEnvironment.Footnote
                color: form.secondary
            }
        }
    }
}
