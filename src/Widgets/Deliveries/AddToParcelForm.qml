import QtQuick
import QtQuick.Controls.Fusion
import QtQuick.Layouts
import Tamsel

// A delivery for the user's Parcel account, with its carrier picked from Parcel's list.
Rectangle {
    id: form

    signal done()
    readonly property color primary: WidgetEnvironment.primary
    readonly property color secondary: WidgetEnvironment.secondary
    readonly property color tint: WidgetEnvironment.tint

    implicitHeight: fields.implicitHeight + 20
    radius: 10
    color: Qt.alpha(tint, 0.08)

    AddToParcelFormModel {
        id: adder
        onDone: form.done()
    }
    Component.onCompleted: adder.load()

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
            onTextEdited: adder.description = text
        }
        RowLayout {
            visible: adder.carrier !== ""
            width: parent.width
            Text {
                text: adder.carrierLabel
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Body
                font.weight: Font.DemiBold
                color: form.primary
            }
            Item { Layout.fillWidth: true }
            DeliveriesLink {
                text: qsTr("Change")
                onClicked: adder.change()
            }
        }
        TextField {
            visible: adder.showsPostcode
            width: parent.width
            placeholderText: qsTr("ZIP or postal code (this carrier needs it)")
            onTextEdited: adder.postcode = text
        }
        TextField {
            visible: adder.carrier === ""
            width: parent.width
            placeholderText: qsTr("Carrier, e.g. BRT, GLS, Poste, Amazon")
            text: adder.carrierQuery
            onTextEdited: adder.carrierQuery = text
        }
        Repeater {
            model: adder.matches
            Text {
                required property var modelData
                text: modelData.name
                textFormat: Text.PlainText
                font.pixelSize: WidgetEnvironment.Body
                color: form.primary
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: adder.choose(parent.modelData.code)
                }
            }
        }
        Row {
            spacing: 8
            Button {
                text: adder.sending ? qsTr("Adding…") : qsTr("Add to Parcel")
                enabled: adder.canAdd
                highlighted: true
                onClicked: adder.add()
            }
            Text {
                visible: adder.message !== ""
                width: fields.width - 130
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
        Text {
            width: parent.width
            text: qsTr("Parcel allows 20 additions a day. The delivery appears in Parcel on all your devices.")
            wrapMode: Text.Wrap
            font.pixelSize: WidgetEnvironment.Caption
            color: form.secondary
        }
    }
}
